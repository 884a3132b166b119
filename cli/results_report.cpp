#include "cli/results_report.h"

#include "engine/design_case.h"
#include "engine/unit_types.h"
#include "files/design_units.h"
#include "report/shown_results.h"
#include "units/dcl_manager.h"
#include "units/display_text.h"
#include "units/format_info.h"
#include "units/unit_system.h"
#include "units/units_manager.h"
#include "units/units_saver.h"

#include <iomanip>
#include <sstream>

namespace cli {

namespace {

class Lines {
public:
    void add(const std::string& label, const std::string& value) {
        m_text << "  " << std::left << std::setw(36) << label << value << '\n';
    }
    void add(const std::vector<report::ShownValue>& values) {
        for (const report::ShownValue& value : values) {
            add(value.label, value.value);
        }
    }
    void heading(const std::string& text) { m_text << text << '\n'; }
    void blank() { m_text << '\n'; }
    std::string text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
};

std::string number(double value, const char* format) {
    return units::CFormatInfo(format).Format(value);
}

}  // namespace

std::string ResultsReport(const ZelkEngine::CalculationCase& calculationCase,
                          const std::vector<report::ResultWarning>& warnings) {
    const ZelkEngine::ZelkInputs& in = calculationCase.Inputs;
    const ZelkEngine::ZelkSettings& set = calculationCase.Settings;
    const ZelkEngine::ZelkResults& r = calculationCase.Results;
    const report::ShownResults shown = report::ShowResults(calculationCase);
    Lines lines;

    lines.heading("Zelk calculation, " + ZelkEngine::UnitTypeName(in.UnitType) + " unit, " +
                  units::DisplayText(in.Depth, "DEPTH", "FT") + " pump depth, " +
                  units::DisplayText(in.StrokeLength, "SMALL_LENGTH", "IN") + " stroke, " +
                  units::DisplayText(in.PumpDiameter, "SMALL_LENGTH_2", "IN") + " pump");
    if (in.CalcSPMFromTargetRate) {
        lines.add("Target Rate", units::DisplayText(in.TargetRate, "FLOWRATE", "BBL_D"));
        lines.add("Stroke Rate (SPM), calculated", number(in.StrokeRate, "%0.2f") + " SPM");
    } else {
        lines.add("Stroke Rate (SPM)", number(in.StrokeRate, "%0.2f") + " SPM");
    }
    lines.add("Pump Intake Pressure",
              units::DisplayText(set.PumpInletPressure, "DIFFERENTIALPRESSURE", "PSI"));
    lines.blank();

    lines.heading("Results");
    lines.add(shown.list);
    lines.blank();

    lines.heading("Dynamometer card");
    for (int column = report::kCardsLeft; column <= report::kCardsRight; ++column) {
        lines.add(shown.beside[static_cast<std::size_t>(column)]);
    }
    lines.add("Sp/S", number(r.SpOverS, "%0.3f"));
    lines.add("Fluid Level Above Pump", units::DisplayText(r.FluidLevelAbovePump, "DEPTH", "FT"));
    lines.blank();

    lines.heading("Gearbox torque");
    lines.add(shown.beside[report::kTorqueColumn]);

    std::string text = lines.text();
    if (!warnings.empty()) {
        text += "\n";
        for (const report::ResultWarning& warning : warnings) {
            text += "Warning: " + report::ResultWarningText(warning) + "\n";
        }
    }
    return text;
}

void ApplyOutputUnits(const std::string& choice, const ZelkEngine::DesignCase* designUnits) {
    if (units::UnitsManager() == nullptr) {
        units::StartUnitsLibrary("OILFIELD");
    }
    units::CUnitsManager& catalogue = *units::UnitsManager();
    if (choice.empty() && designUnits != nullptr) {
        files::ApplyDesignDisplayUnits(*designUnits, catalogue);
        return;
    }
    const units::CUnitsSaver noUserUnits;
    units::ApplyUnitSystem(choice == "si" ? units::kUnitSystemSi : units::kUnitSystemUs,
                           noUserUnits, catalogue);
}

}  // namespace cli
