#include "cli/diagnose_command.h"

#include "cli/case_json.h"
#include "cli/design_input.h"
#include "cli/diagnosis_output.h"
#include "cli/exit_codes.h"
#include "cli/file_commands.h"
#include "cli/input_error.h"
#include "cli/result_json.h"
#include "diagnostic/diagnose.h"
#include "engine/calculation_case.h"
#include "engine/zelk_calculator_exception.h"
#include "files/dyn_file_reader.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <locale>
#include <memory>
#include <sstream>

namespace cli {

namespace {

// A whole text that is one real number, read without the process locale.
bool readReal(const std::string& text, double& value) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in >> value;
    return !in.fail() && (in >> std::ws).eof() && std::isfinite(value);
}

diagnostic::DiagnosticOptions optionsOf(const DiagnoseRequest& request) {
    diagnostic::DiagnosticOptions options;
    if (request.m_damping == "auto") {
        options.m_isAutoDamping = true;
    } else if (!request.m_damping.empty()) {
        if (!readReal(request.m_damping, options.m_dampingFactor) ||
            options.m_dampingFactor < 0.0) {
            throw InputError("--damping: expected a number of 0 or more, or auto, got \"" +
                             request.m_damping + "\"");
        }
        options.m_hasDampingFactor = true;
    }
    return options;
}

diagnostic::SurfaceCard readCard(const std::string& path, const DiagnoseRequest& request) {
    std::string error;
    const std::optional<files::DynFile> file = files::readDynFile(path, &error);
    if (!file) {
        throw InputError(error);
    }
    diagnostic::SurfaceCard card;
    card.m_positionsIn = file->card.positions;
    card.m_loadsLb = file->card.loads;
    card.m_strokeRate = file->card.strokesPerMinute;
    if (!request.m_strokeRate.empty() && !readReal(request.m_strokeRate, card.m_strokeRate)) {
        throw InputError("--spm: expected a number, got \"" + request.m_strokeRate + "\"");
    }
    return card;
}

}  // namespace

int RunDiagnose(const DiagnoseRequest& request, std::ostream& out, std::ostream& err) {
    const std::string& cardPath = request.m_files.back();
    ZelkEngine::CalculationCase design;
    try {
        if (request.m_files.size() > 2) {
            throw InputError("expected [design.zlk] card.dyn, got " +
                             std::to_string(request.m_files.size()) + " files");
        }
        std::string error;
        if (request.m_files.size() == 2 &&
            !LoadCaseForCalculation(request.m_files.front(), design, error)) {
            throw InputError(error);
        }
        for (const std::string& assignment : request.m_assignments) {
            ApplyCaseAssignment(assignment, design);
        }
        const diagnostic::DiagnosticOptions options = optionsOf(request);
        const diagnostic::SurfaceCard card = readCard(cardPath, request);
        const diagnostic::DiagnosticResult result = diagnostic::DiagnoseCase(design, card, options);
        out << (request.m_json ? DiagnosisJsonLine(result) + "\n"
                               : DiagnosisReport(result, cardPath));
        return kExitSuccess;
    } catch (const InputError& e) {
        err << "zelk-cli diagnose: " << oneLine(e.what()) << '\n';
        return kExitUsage;
    } catch (const diagnostic::DiagnosticError& e) {
        err << "zelk-cli diagnose: " << cardPath << ": " << e.what() << '\n';
        return kExitUsage;
    } catch (const ZelkEngine::ZelkCalculatorException& e) {
        out << (request.m_json ? ErrorJsonLine(e.code(), e.message()) : e.message()) << '\n';
        return kExitEngine;
    }
}

void registerDiagnoseCommand(CLI::App& app) {
    auto request = std::make_shared<DiagnoseRequest>();
    CLI::App* command = app.add_subcommand(
        "diagnose",
        "The downhole pump card of a measured surface card, on a design's rod string (the "
        "default design unless a design file is named)");
    command->add_option("files", request->m_files, "[design.zlk] card.dyn")
        ->required()
        ->expected(1, 2);
    command->add_option("--set", request->m_assignments,
                        "Override one design field, Key=Value (repeatable)");
    command->add_option("--damping", request->m_damping,
                        "Damping factor X, or auto to find it from the pump's work "
                        "(default: the design's)");
    command->add_option("--spm", request->m_strokeRate,
                        "Strokes per minute the card was recorded at (default: the card's own)");
    command->add_flag("--json", request->m_json, "Write the diagnosis as one JSON object");
    command->callback([request]() {
        const int status = RunDiagnose(*request, std::cout, std::cerr);
        std::cout.flush();
        if (status != kExitSuccess) {
            throw CLI::RuntimeError(status);
        }
    });
}

}  // namespace cli
