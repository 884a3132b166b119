#include "cli/file_commands.h"

#include "base/text_format.h"
#include "base/zelk_options.h"
#include "cli/design_input.h"
#include "cli/exit_codes.h"
#include "cli/watched_calculation.h"
#include "design/case_builder.h"
#include "design/design_calculation.h"
#include "engine/calculation_driver.h"
#include "engine/design_case.h"
#include "engine/zelk_calculator_exception.h"
#include "files/card_comparison.h"
#include "files/design_file.h"
#include "files/design_units.h"
#include "files/dyn_file_reader.h"
#include "units/units_manager.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

namespace cli {
namespace {

std::unique_ptr<units::CUnitsManager> oilfieldCatalogue() {
    auto catalogue = std::make_unique<units::CUnitsManager>();
    catalogue->Build();
    catalogue->ApplyCategoryTable(units::kModeOilfield);
    return catalogue;
}

// A JSON number, or null for a value that is not one.
nlohmann::json number(double value) {
    return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(nullptr);
}

std::string fixed(double value, int decimals) {
    return base::formatText("%." + std::to_string(decimals) + "f", {value});
}

}  // namespace

void registerFileCommands(CLI::App& app) {
    struct Request {
        std::string input;
        std::string output;
        std::string card;
        bool json = false;
    };
    const auto fail = [](int status) {
        std::cout.flush();
        if (status != kExitSuccess) {
            throw CLI::RuntimeError(status);
        }
    };

    auto convert = std::make_shared<Request>();
    CLI::App* convertCommand = app.add_subcommand(
        "convert", "Read a design file of either format and write it as a keyed-text design");
    convertCommand->add_option("input", convert->input, "Design file to read")->required();
    convertCommand->add_option("output", convert->output, "Keyed-text design file to write")
        ->required();
    convertCommand->callback([convert, fail]() {
        fail(RunConvert(convert->input, convert->output, std::cout, std::cerr));
    });

    auto compare = std::make_shared<Request>();
    CLI::App* compareCommand = app.add_subcommand(
        "compare", "Calculate a design and compare its surface card with a measured card file");
    compareCommand->add_option("design", compare->input, "Design file")->required();
    compareCommand->add_option("card", compare->card, "Dynamometer card file (.dyn or .txt)")
        ->required();
    compareCommand->add_flag("--json", compare->json, "Write the comparison as one JSON object");
    compareCommand->callback([compare, fail]() {
        fail(RunCompare(compare->input, compare->card, compare->json, std::cout, std::cerr));
    });
}

int RunConvert(const std::string& input, const std::string& output, std::ostream& out,
               std::ostream& err) {
    auto catalogue = oilfieldCatalogue();
    DesignToCalculate loaded;
    std::string error;
    if (!OpenDesign(input, *catalogue, false, loaded, error)) {
        err << "zelk-cli: " << error << '\n';
        return kExitUsage;
    }
    // Keep the units the input shows its values in; an older binary design names none that
    // the catalogue knows, so it is written in oilfield units.
    files::ApplyDesignDisplayUnits(loaded.m_design, *catalogue);
    const files::SaveResult saved = files::SaveDesignFile(
        output, files::DesignInDisplayUnits(loaded.m_design, *catalogue), loaded.m_options);
    if (!saved.ok) {
        err << "zelk-cli: " << oneLine(saved.message) << '\n';
        return kExitOutput;
    }
    out << "wrote " << output << '\n';
    return kExitSuccess;
}

int RunCompare(const std::string& design, const std::string& cardPath, bool json, std::ostream& out,
               std::ostream& err) {
    DesignToCalculate loaded;
    std::string error;
    if (!LoadDesignForCalculation(design, loaded, error)) {
        err << "zelk-cli: " << error << '\n';
        return kExitUsage;
    }
    const std::optional<files::DynFile> card = files::readDynFile(cardPath, &error);
    if (!card) {
        err << "zelk-cli: " << oneLine(error) << '\n';
        return kExitUsage;
    }
    if (card->card.positions.empty()) {
        err << "zelk-cli: " << cardPath << " holds no card points\n";
        return kExitUsage;
    }
    const design::CalculationOutcome outcome =
        CalculateDesignWatched(loaded.m_design, loaded.m_options, err);
    if (!outcome.Succeeded()) {
        const std::string message = FailureMessage(outcome);
        if (json) {
            out << nlohmann::json{{"error", {{"code", FailureCode(outcome)}, {"message", message}}}}
                       .dump()
                << '\n';
        } else {
            err << "zelk-cli: " << oneLine(message) << '\n';
        }
        return kExitEngine;
    }
    const ZelkEngine::CalculationCase& calculation = outcome.m_calculation;
    const double strokeLength = calculation.Inputs.StrokeLength;
    const files::CardComparison comparison =
        files::CompareCards(files::PredictedCard(calculation, strokeLength), card->card);

    static const char* const kNames[] = {"PeakLoad", "MinimumLoad", "StrokeLength",
                                         "PolishedRodPower"};
    static const char* const kLabels[] = {"Peak Load", "Minimum Load", "Stroke Length",
                                          "Polished Rod Power"};
    static const char* const kUnits[] = {"lb", "lb", "in", "HP"};
    if (json) {
        nlohmann::json result = nlohmann::json::object();
        for (int q = 0; q < 4; ++q) {
            const files::ComparedValue& v = comparison.values[static_cast<std::size_t>(q)];
            // A percent that cannot be worked out (a value not above 0) is null.
            result[kNames[q]] = {
                {"predicted", number(v.predicted)},
                {"imported", number(v.imported)},
                {"difference", number(v.difference)},
                {"percentDifference", v.percentDifference < 0.0 ? nlohmann::json(nullptr)
                                                                : number(v.percentDifference)}};
        }
        result["ZelkTVLoad"] = number(comparison.predictedTvLoad);
        result["ZelkSVLoad"] = number(comparison.predictedSvLoad);
        result["ImportedTVLoad"] = number(comparison.importedTvLoad);
        result["ImportedSVLoad"] = number(comparison.importedSvLoad);
        out << result.dump() << '\n';
        return kExitSuccess;
    }
    char line[160];
    std::snprintf(line, sizeof line, "%-24s %12s %12s %12s %13s\n", "", "Zelk", "Dyn File",
                  "Difference", "% Difference");
    out << line;
    for (int q = 0; q < 4; ++q) {
        const files::ComparedValue& v = comparison.values[static_cast<std::size_t>(q)];
        const int decimals = q == 3 ? 3 : 1;
        const std::string label = std::string(kLabels[q]) + " (" + kUnits[q] + ")";
        const std::string percent = files::PercentDifferenceText(v.percentDifference, "n/a");
        std::snprintf(line, sizeof line, "%-24s %12s %12s %12s %12s%s\n", label.c_str(),
                      fixed(v.predicted, decimals).c_str(), fixed(v.imported, decimals).c_str(),
                      fixed(v.difference, decimals).c_str(), percent.c_str(),
                      v.percentDifference < 0.0 ? "" : "%");
        out << line;
    }
    std::snprintf(line, sizeof line, "%-24s %12s %12s\n", "TV Load (lb)",
                  fixed(comparison.predictedTvLoad, 1).c_str(),
                  fixed(comparison.importedTvLoad, 1).c_str());
    out << line;
    std::snprintf(line, sizeof line, "%-24s %12s %12s\n", "SV Load (lb)",
                  fixed(comparison.predictedSvLoad, 1).c_str(),
                  fixed(comparison.importedSvLoad, 1).c_str());
    out << line;
    return kExitSuccess;
}

}  // namespace cli
