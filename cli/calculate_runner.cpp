#include "cli/calculate_runner.h"

#include "base/string_table.h"
#include "cli/batch_progress.h"
#include "cli/case_json.h"
#include "cli/exit_codes.h"
#include "cli/input_error.h"
#include "cli/result_json.h"
#include "cli/results_report.h"
#include "cli/watched_calculation.h"
#include "design/calculation_error_text.h"
#include "design/design_calculation.h"
#include "engine/calculation_driver.h"
#include "engine/calculation_progress.h"
#include "explore/evaluation.h"
#include "explore/grid_check.h"
#include "explore/ordered_runner.h"
#include "files/file_io.h"
#include "files/line_reader.h"
#include "report/results_csv.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace cli {

namespace {

using ZelkEngine::CalculationCase;

std::string readFile(const std::string& path, std::size_t cap) {
    files::ReadResult read = files::ReadWholeFile(path, cap);
    if (!read.ok()) {
        throw InputError(read.message);
    }
    return std::move(read.bytes);
}

void applyJsonCase(const nlohmann::json& object, const std::string& context, CalculationCase& c) {
    try {
        ApplyCaseJson(object, c);
    } catch (const InputError& e) {
        throw InputError(context + ": " + e.what());
    }
}

// The grid check of a calculated case: its warning joins the case's warnings.
void addGridWarning(const explore::Scenario& scenario, const explore::CaseKeysSetter& keys,
                    explore::Evaluation& evaluation, const design::EngineRun& engine) {
    if (!evaluation.m_succeeded) {
        return;
    }
    const explore::GridCheck check = explore::CheckGrid(scenario, keys, evaluation, engine);
    if (const auto warning = check.Warning()) {
        evaluation.m_warnings.push_back(*warning);
    }
}

struct BatchLine {
    std::uint64_t m_number = 0;
    std::string m_text;
};

struct BatchResult {
    std::string m_text;  // the result line
    bool m_failed = false;
};

// Reads the batch's non-blank lines.
class BatchReader {
public:
    explicit BatchReader(const std::string& path) : m_reader(path) {
        if (!m_reader.IsOpen()) {
            throw InputError(m_reader.Message());
        }
    }
    bool Next(BatchLine& line) {
        for (;;) {
            switch (m_reader.Next(line.m_text)) {
                case files::LineReader::Status::kEnd:
                    return false;
                case files::LineReader::Status::kFailed:
                    throw InputError(m_reader.Message());
                case files::LineReader::Status::kLine:
                    break;
            }
            if (line.m_text.find_first_not_of(" \t") != std::string::npos) {
                line.m_number = m_reader.LineNumber();
                return true;
            }
        }
    }
    const std::string& Name() const { return m_reader.Name(); }

private:
    files::LineReader m_reader;
};

int jobsOf(const CalculateRequest& request) {
    return request.m_jobs > 0 ? request.m_jobs : explore::AvailableCores();
}

// Reads the batch file through once, checking every line, before anything is calculated.
// Returns the number of cases.
std::uint64_t checkBatch(const CalculateRequest& request, const CommonKeys& keys, int jobs) {
    BatchReader reader(request.m_casesPath);
    std::uint64_t count = 0;
    std::string error;
    CalculationCase start = request.m_baseCase;
    keys.ApplyFirst(start);
    explore::RunOrdered<BatchLine, std::string>(
        jobs, [&](BatchLine& line) { return reader.Next(line); },
        [&](BatchLine& line, std::string& problem) {
            problem.clear();
            const std::string context = reader.Name() + ":" + std::to_string(line.m_number);
            try {
                CalculationCase checked = start;
                applyJsonCase(ParseJsonText(line.m_text, context), context, checked);
            } catch (const InputError& e) {
                problem = e.what();
            }
        },
        [&](std::string& problem) {
            if (!problem.empty()) {
                error = problem;
                return false;
            }
            ++count;
            return true;
        });
    if (!error.empty()) {
        throw InputError(error);
    }
    return count;
}

int runBatch(const CalculateRequest& request, std::ostream& out, std::ostream& err) {
    const CommonKeys keys =
        ReadCommonKeys(request.m_casePath, request.m_assignments, request.m_baseCase);
    const explore::Scenario scenario = ScenarioOf(request.m_baseCase, request.m_design, keys);
    const int jobs = jobsOf(request);
    const bool fromFile = request.m_casesPath != "-";
    BatchProgress progress(err, "cases");
    if (fromFile) {
        progress.SetTotal(checkBatch(request, keys, jobs));
    }
    const bool gridCheck = request.m_gridCheck.value_or(false);
    // A case long enough to show its own progress shows it, as a single calculation does.
    const design::EngineRun engine = [&err](CalculationCase& c) {
        if (ZelkEngine::EstimateWork(c).ElementSteps() > kProgressElementSteps) {
            LockedMessageStream messages(err);
            CalculateWatched(c, messages);
        } else {
            CalculateInterruptibly(c);
        }
    };
    BatchReader reader(request.m_casesPath);
    bool allSucceeded = true;
    explore::RunControl control;
    control.m_cancel = InterruptFlag();
    control.m_progress = [&](std::uint64_t written) {
        out.flush();  // a reader sees the results as they come
        progress.Show(written);
    };
    CalculatingSpan span;
    const explore::RunEnd end = explore::RunOrdered<BatchLine, BatchResult>(
        jobs, [&](BatchLine& line) { return reader.Next(line); },
        [&](BatchLine& line, BatchResult& result) {
            // A malformed line (read from the standard input, unchecked) throws InputError:
            // the batch ends after the lines before it.
            const std::string context = reader.Name() + ":" + std::to_string(line.m_number);
            const nlohmann::json object = ParseJsonText(line.m_text, context);
            const nlohmann::json id = object.contains("id") ? object["id"] : nlohmann::json();
            const explore::CaseKeysSetter setter =
                CommonKeysSetter(keys, request.m_design.has_value(), &object, &context);
            explore::Evaluation evaluation = explore::Evaluate(scenario, setter, engine);
            if (gridCheck) {
                addGridWarning(scenario, setter, evaluation, engine);
            }
            result.m_failed = !evaluation.m_succeeded;
            result.m_text = evaluation.m_succeeded
                                ? ResultJsonLine(evaluation.m_calculated, evaluation.m_warnings, id,
                                                 !request.m_scalars)
                                : ErrorJsonLine(evaluation.m_code, evaluation.m_message, id);
        },
        [&](BatchResult& result) {
            allSucceeded = allSucceeded && !result.m_failed;
            out << result.m_text << '\n';
            // The results cannot reach their reader: stop rather than calculate for nothing.
            return static_cast<bool>(out);
        },
        control);
    out.flush();
    progress.Finish();
    return StreamStatus(end, out, allSucceeded);
}

int runSingle(const CalculateRequest& request, std::ostream& out, std::ostream& err) {
    const CommonKeys keys =
        ReadCommonKeys(request.m_casePath, request.m_assignments, request.m_baseCase);
    const explore::Scenario scenario = ScenarioOf(request.m_baseCase, request.m_design, keys);
    const explore::CaseKeysSetter setter =
        CommonKeysSetter(keys, request.m_design.has_value(), nullptr, nullptr);
    const design::EngineRun watched = [&err](CalculationCase& c) { CalculateWatched(c, err); };
    explore::Evaluation evaluation = explore::Evaluate(scenario, setter, watched);
    if (!evaluation.m_succeeded) {
        out << (request.m_json ? ErrorJsonLine(evaluation.m_code, evaluation.m_message)
                               : evaluation.m_message)
            << '\n';
        return kExitEngine;
    }
    if (request.m_gridCheck.value_or(true)) {
        CalculatingSpan span;
        addGridWarning(scenario, setter, evaluation,
                       [](CalculationCase& c) { CalculateInterruptibly(c); });
    }
    if (!request.m_csvPath.empty()) {
        // Written whole or not at all, each of the two files.
        const std::pair<std::string, std::string> files[] = {
            {request.m_csvPath, report::ResultsCsv(evaluation.m_calculated)},
            {report::CurvesCsvPath(request.m_csvPath),
             report::CurvesCsv(evaluation.m_calculated.Results)}};
        for (const auto& [path, text] : files) {
            const files::WriteResult written = files::WriteFileAtomically(path, text);
            if (!written.ok()) {
                err << "zelk-cli: " << written.message << '\n';
                return kExitOutput;
            }
        }
    }
    if (request.m_json) {
        out << ResultJsonLine(evaluation.m_calculated, evaluation.m_warnings, nullptr,
                              !request.m_scalars)
            << '\n';
    } else {
        out << ResultsReport(evaluation.m_calculated, evaluation.m_warnings);
    }
    out.flush();
    return out ? kExitSuccess : kExitOutput;
}

}  // namespace

void CommonKeys::ApplyFirst(CalculationCase& c) const {
    if (!m_caseFile.is_null()) {
        applyJsonCase(m_caseFile, m_casePath, c);
    }
}

void CommonKeys::ApplyLast(CalculationCase& c) const {
    ApplyCaseJson(m_assignments, c);
}

CommonKeys ReadCommonKeys(const std::string& casePath, const std::vector<std::string>& assignments,
                          const CalculationCase& baseCase) {
    CommonKeys keys;
    keys.m_casePath = casePath;
    if (!casePath.empty()) {
        keys.m_caseFile = ParseJsonText(readFile(casePath, files::kMaxCaseFileBytes), casePath);
    }
    CalculationCase checked = baseCase;
    keys.ApplyFirst(checked);
    for (const std::string& assignment : assignments) {
        // Checked as written, then kept as a key and its JSON value; a later one wins.
        ApplyCaseAssignment(assignment, checked);
        const std::size_t equals = assignment.find('=');
        keys.m_assignments[assignment.substr(0, equals)] =
            ParseJsonText(assignment.substr(equals + 1), "--set");
    }
    return keys;
}

explore::Scenario ScenarioOf(const CalculationCase& baseCase,
                             const std::optional<DesignToCalculate>& design,
                             const CommonKeys& keys) {
    explore::Scenario scenario;
    scenario.m_baseCase = baseCase;
    if (design) {
        scenario.m_design = explore::DesignBase{design->m_design, design->m_options, std::string()};
    } else {
        keys.ApplyFirst(scenario.m_baseCase);
    }
    return scenario;
}

explore::CaseKeysSetter CommonKeysSetter(const CommonKeys& keys, bool design,
                                         const nlohmann::json* line, const std::string* context) {
    return [&keys, design, line, context](CalculationCase& c) {
        if (design) {
            keys.ApplyFirst(c);
        }
        if (line != nullptr) {
            applyJsonCase(*line, *context, c);
        }
        if (!keys.m_assignments.empty()) {
            keys.ApplyLast(c);
        }
    };
}

int StreamStatus(explore::RunEnd end, const std::ostream& out, bool allSucceeded) {
    if (end == explore::RunEnd::kCancelled) {
        throw ZelkEngine::CalculationCancelled();
    }
    if (end == explore::RunEnd::kStopped || !out) {
        return kExitOutput;
    }
    return allSucceeded ? kExitSuccess : kExitEngine;
}

std::string FailureMessageAsWindowShows(const design::CalculationOutcome& outcome) {
    if (outcome.m_failure != design::CalculationFailure::kEngine) {
        return FailureMessage(outcome);
    }
    const ZelkEngine::ZelkCalculatorException& e = *outcome.m_engineError;
    return design::calculationErrorText(e.code(), e.message(), e.value1(), e.value2());
}

int RunCalculate(const CalculateRequest& request, std::ostream& out, std::ostream& err) {
    // The text report, and the bounds of the check before calculating, in the chosen units.
    ApplyOutputUnits(request.m_units, request.m_design ? &request.m_design->m_design : nullptr);
    try {
        return request.m_casesPath.empty() ? runSingle(request, out, err)
                                           : runBatch(request, out, err);
    } catch (const InputError& e) {
        err << "zelk-cli calculate: " << e.what() << '\n';
        return kExitUsage;
    }
}

}  // namespace cli
