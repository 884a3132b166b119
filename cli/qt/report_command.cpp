#include "cli/report_command.h"

#include "base/zelk_options.h"
#include "cli/calculate_runner.h"
#include "cli/design_input.h"
#include "cli/exit_codes.h"
#include "cli/explore_options.h"
#include "cli/results_report.h"
#include "cli/watched_calculation.h"
#include "design/case_builder.h"
#include "design/design_calculation.h"
#include "engine/calculation_driver.h"
#include "engine/design_case.h"
#include "engine/zelk_calculator_exception.h"
#include "explore/grid_check.h"
#include "files/design_file.h"
#include "files/design_units.h"
#include "plot/qt/render_targets.h"
#include "report/qt/pdf_report_printer.h"
#include "report/qt/report_image.h"
#include "report/sucker_rod_plots.h"
#include "report/sucker_rod_report_content.h"
#include "report/sucker_rod_report_mgr.h"
#include "units/dcl_manager.h"
#include "units/units_manager.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <ostream>

namespace cli {

int RunReport(const ReportRequest& request, std::ostream& out, std::ostream& err) {
    if (request.m_pdfPath.empty() && request.m_pngPath.empty()) {
        err << "report: name an output with --pdf OUT.pdf or --png OUT.png\n";
        return kExitUsage;
    }
    // Fonts need a GUI application; without a display it runs on the offscreen platform.
    plot::ensureGuiApplication();
    units::StartUnitsLibrary("OILFIELD");

    // Opened as File > Open does in a fresh window: the file's display units become the current
    // ones, so the report shows its values as the window would.
    DesignToCalculate opened;
    opened.m_design = design::WithOptionDefaults(ZelkEngine::DesignCase(), opened.m_options);
    if (!request.m_designFile.empty()) {
        std::string error;
        if (!OpenDesign(request.m_designFile, *units::UnitsManager(), true, opened, error)) {
            err << "report: " << error << "\n";
            return kExitUsage;
        }
    }

    if (!request.m_units.empty()) {
        ApplyOutputUnits(request.m_units, nullptr);
    }

    const base::ZelkOptions options = opened.m_options.RoundedForRun();
    const design::CalculationOutcome outcome =
        CalculateDesignWatched(opened.m_design, options, err);
    if (!outcome.Succeeded()) {
        const std::string message = FailureMessageAsWindowShows(outcome);
        err << "report: " << oneLine(message) << "\n";
        return kExitEngine;
    }
    const ZelkEngine::DesignCase& design = outcome.m_design;
    const ZelkEngine::CalculationCase& calculation = outcome.m_calculation;
    std::vector<report::ResultWarning> warnings = outcome.m_warnings;
    if (request.m_gridCheck.value_or(true)) {
        CalculatingSpan span;
        const explore::GridCheck check = explore::CheckDesignGrid(
            {opened.m_design, options, request.m_designFile}, calculation, {},
            [](ZelkEngine::CalculationCase& c) { CalculateInterruptibly(c); });
        if (const auto warning = check.Warning()) {
            warnings.push_back(*warning);
        }
    }

    report::SuckerRodPlots plots;
    plots.SetResults(calculation.Results);
    report::CSuckerRodReportMgr mgr;
    report::ApplySuckerRodReportContent(
        mgr, report::MakeSuckerRodReportContent(design, calculation, &warnings));
    mgr.SetPlots(&plots.Cards(), &plots.PumpVelocity(), &plots.Torque());
    mgr.PrepareAndBuild();

    std::string error;
    if (!request.m_pdfPath.empty()) {
        if (!report::WriteReportPdf(mgr.GetReport(), request.m_pdfPath, &error)) {
            err << "report: " << error << "\n";
            return kExitOutput;
        }
        out << "Wrote " << request.m_pdfPath << "\n";
    }
    if (!request.m_pngPath.empty()) {
        if (!report::WriteReportPng(mgr.GetReport(), request.m_pngPath, request.m_dpi, 0, &error)) {
            err << "report: " << error << "\n";
            return kExitOutput;
        }
        out << "Wrote " << request.m_pngPath << "\n";
    }
    return kExitSuccess;
}

void registerReportCommand(CLI::App& app) {
    auto request = std::make_shared<ReportRequest>();
    CLI::App* command = app.add_subcommand(
        "report",
        "Calculate a design (the default design unless a file is named) and write the "
        "sucker rod report");
    command->add_option("design", request->m_designFile, "Design file (.zlk) to calculate");
    command->add_option("--pdf", request->m_pdfPath, "Write the report as a one-page PDF");
    command->add_option("--png", request->m_pngPath, "Write a picture of the report page");
    command->add_option("--dpi", request->m_dpi, "Resolution of the picture, pixels per inch")
        ->check(CLI::Range(30, 600));
    command
        ->add_option("--units", request->m_units,
                     "Units of the report: us or si (default: the design file's own display "
                     "units, or us)")
        ->check(CLI::IsMember({"us", "si"}));
    AddGridCheckOption(*command, request->m_gridCheck);
    command->callback([request]() {
        const int status = RunReport(*request, std::cout, std::cerr);
        std::cout.flush();
        if (status != kExitSuccess) {
            throw CLI::RuntimeError(status);
        }
    });
}

}  // namespace cli
