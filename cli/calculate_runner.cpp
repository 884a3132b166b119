#include "cli/calculate_runner.h"

#include "base/string_table.h"
#include "cli/case_json.h"
#include "cli/exit_codes.h"
#include "cli/input_error.h"
#include "cli/result_json.h"
#include "cli/results_report.h"
#include "cli/watched_calculation.h"
#include "design/calculation_error_text.h"
#include "design/design_calculation.h"
#include "engine/calculation_driver.h"
#include "engine/zelk_calculator_exception.h"
#include "files/file_io.h"
#include "report/results_csv.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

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

// The keys of one case: JSON objects (the --case file, a batch line) and the --set assignments,
// applied in that order.
struct CaseKeys {
    std::vector<std::pair<nlohmann::json, std::string>> m_objects;  // object and its context
    const std::vector<std::string>* m_assignments = nullptr;

    void Apply(CalculationCase& c) const {
        for (const auto& [object, context] : m_objects) {
            applyJsonCase(object, context, c);
        }
        for (const std::string& assignment : *m_assignments) {
            ApplyCaseAssignment(assignment, c);
        }
    }
};

// The keys of the single case, checked on the base case before anything is calculated.
CaseKeys singleCaseKeys(const CalculateRequest& request) {
    CaseKeys keys;
    keys.m_assignments = &request.m_assignments;
    if (!request.m_casePath.empty()) {
        keys.m_objects.emplace_back(
            ParseJsonText(readFile(request.m_casePath, files::kMaxCaseFileBytes),
                          request.m_casePath),
            request.m_casePath);
    }
    CalculationCase checked = request.m_baseCase;
    keys.Apply(checked);
    return keys;
}

struct BatchCase {
    CaseKeys m_keys;
    nlohmann::json m_id;
};

std::vector<BatchCase> readBatch(const CalculateRequest& request, const CaseKeys& base) {
    std::istringstream lines(readFile(request.m_casesPath, files::kMaxBatchFileBytes));
    std::vector<BatchCase> cases;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;  // blank lines separate nothing
        }
        const std::string context = request.m_casesPath + ":" + std::to_string(number);
        BatchCase entry{base, nullptr};
        const nlohmann::json object = ParseJsonText(line, context);
        if (object.contains("id")) {
            entry.m_id = object["id"];
        }
        entry.m_keys.m_objects.emplace_back(object, context);
        CalculationCase checked = request.m_baseCase;
        entry.m_keys.Apply(checked);
        cases.push_back(std::move(entry));
    }
    return cases;
}

// One case calculated: the engine case on success, else the failure's code and message.
struct CaseResult {
    CalculationCase m_case;
    std::vector<report::ResultWarning> m_warnings;
    bool m_succeeded = false;
    int m_code = 0;
    std::string m_message;
};

CaseResult calculate(const CalculateRequest& request, const CaseKeys& keys, std::ostream& err) {
    CaseResult result;
    if (!request.m_design) {
        result.m_case = request.m_baseCase;
        keys.Apply(result.m_case);
        try {
            CalculateWatched(result.m_case, err);
            result.m_succeeded = true;
            result.m_warnings = report::ResultWarnings(result.m_case);
        } catch (const ZelkEngine::ZelkCalculatorException& e) {
            result.m_code = e.code();
            result.m_message = e.message();
        }
        return result;
    }
    design::CalculationRequest run;
    run.m_design = request.m_design->m_design;
    run.m_options = request.m_design->m_options;
    run.m_adjust = [&keys](CalculationCase& c) { keys.Apply(c); };
    run.m_engine = [&err](CalculationCase& c) { CalculateWatched(c, err); };
    const design::CalculationOutcome outcome = design::CalculateDesign(run);
    result.m_case = outcome.m_calculation;
    result.m_warnings = outcome.m_warnings;
    result.m_succeeded = outcome.Succeeded();
    if (!result.m_succeeded) {
        result.m_code = FailureCode(outcome);
        result.m_message = FailureMessage(outcome);
    }
    return result;
}

int runBatch(const CalculateRequest& request, std::ostream& out, std::ostream& err) {
    const std::vector<BatchCase> cases = readBatch(request, singleCaseKeys(request));
    bool allSucceeded = true;
    for (const BatchCase& entry : cases) {
        const CaseResult result = calculate(request, entry.m_keys, err);
        if (result.m_succeeded) {
            out << ResultJsonLine(result.m_case, result.m_warnings, entry.m_id) << '\n';
        } else {
            out << ErrorJsonLine(result.m_code, result.m_message, entry.m_id) << '\n';
            allSucceeded = false;
        }
        out.flush();
        if (!out) {
            // The results cannot reach their reader: stop rather than calculate for nothing.
            return kExitOutput;
        }
    }
    return allSucceeded ? kExitSuccess : kExitEngine;
}

int runSingle(const CalculateRequest& request, std::ostream& out, std::ostream& err) {
    const CaseResult result = calculate(request, singleCaseKeys(request), err);
    if (!result.m_succeeded) {
        out << (request.m_json ? ErrorJsonLine(result.m_code, result.m_message) : result.m_message)
            << '\n';
        return kExitEngine;
    }
    if (!request.m_csvPath.empty()) {
        // Written whole or not at all, each of the two files.
        const std::pair<std::string, std::string> files[] = {
            {request.m_csvPath, report::ResultsCsv(result.m_case)},
            {report::CurvesCsvPath(request.m_csvPath), report::CurvesCsv(result.m_case.Results)}};
        for (const auto& [path, text] : files) {
            const files::WriteResult written = files::WriteFileAtomically(path, text);
            if (!written.ok()) {
                err << "zelk-cli: " << written.message << '\n';
                return kExitOutput;
            }
        }
    }
    out << (request.m_json ? ResultJsonLine(result.m_case, result.m_warnings) + "\n"
                           : ResultsReport(result.m_case, result.m_warnings));
    out.flush();
    return out ? kExitSuccess : kExitOutput;
}

}  // namespace

int FailureCode(const design::CalculationOutcome& outcome) {
    return outcome.m_engineError ? outcome.m_engineError->code() : 1;
}

std::string FailureMessage(const design::CalculationOutcome& outcome) {
    std::string message;
    switch (outcome.m_failure) {
        case design::CalculationFailure::kNone:
            break;
        case design::CalculationFailure::kCheck:
            message = outcome.m_message;
            break;
        case design::CalculationFailure::kUnusableEfficiency:
            message = "The slippage calculator gives a pump volumetric efficiency of " +
                      outcome.m_message + " %; it must be above 0 and at most 100 %.";
            break;
        case design::CalculationFailure::kSlippageEngine:
            message = base::loadString(366) + " " + outcome.m_engineError->message();
            break;
        case design::CalculationFailure::kEngine:
            message = outcome.m_engineError->message();
            break;
    }
    while (!message.empty() && message.back() == '\n') {
        message.pop_back();
    }
    return message;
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
