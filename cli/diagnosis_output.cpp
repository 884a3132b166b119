#include "cli/diagnosis_output.h"

#include "cli/result_json.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace cli {

namespace {

std::string fixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return "-";
    }
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string quoted(const std::string& text) {
    return nlohmann::json(text).dump();
}

}  // namespace

std::string DiagnosisJsonLine(const diagnostic::DiagnosticResult& r) {
    std::string text = "{";
    auto number = [&text](const char* key, double value) {
        text += std::string(text.size() > 1 ? "," : "") + quoted(key) + ":" + JsonNumber(value);
    };
    auto list = [&text](const char* key, const std::vector<double>& values) {
        text += "," + quoted(key) + ":[";
        for (std::size_t i = 0; i < values.size(); ++i) {
            text += (i > 0 ? "," : "") + JsonNumber(values[i]);
        }
        text += "]";
    };
    number("StrokeRate", r.m_strokeRate);
    number("DampingFactor", r.m_dampingFactor);
    text += ",\"AutoDamping\":" + std::string(r.m_isAutoDamping ? "true" : "false");
    text += ",\"Harmonics\":" + std::to_string(r.m_harmonics);
    number("GrossPumpStroke", r.m_grossStrokeIn);
    number("NetPumpStroke", r.m_netStrokeIn);
    number("PumpFillage", r.m_fillagePercent);
    number("FluidLoad", r.m_fluidLoadLb);
    number("DesignFluidLoad", r.m_designFluidLoadLb);
    number("PumpDisplacement", r.m_pumpDisplacementBpd);
    number("ProductionRate", r.m_productionRateBpd);
    number("PeakPumpLoad", r.m_peakPumpLoadLb);
    number("MinimumPumpLoad", r.m_minimumPumpLoadLb);
    number("PolishedRodPower", r.m_polishedRodPowerHp);
    number("PumpPower", r.m_pumpPowerHp);
    number("StandingValveOpens", r.m_standingValveOpensIn);
    number("TravellingValveOpens", r.m_travellingValveOpensIn);
    text += ",\"Warnings\":[";
    for (std::size_t i = 0; i < r.m_warnings.size(); ++i) {
        const diagnostic::DiagnosticWarning w = r.m_warnings[i];
        text += (i > 0 ? "," : "") + std::string("{\"code\":") +
                std::to_string(static_cast<int>(w)) +
                ",\"message\":" + quoted(diagnostic::WarningText(w)) + "}";
    }
    text += "]";
    list("PumpLoadCurve", r.m_pumpLoadsLb);
    list("PumpPositionCurve", r.m_pumpPositionsIn);
    return text + "}";
}

std::string DiagnosisReport(const diagnostic::DiagnosticResult& r, const std::string& cardName) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    auto line = [&out](const std::string& label, const std::string& value,
                       const std::string& unit = {}) {
        out << "  " << std::left << std::setw(36) << label << value;
        if (!unit.empty() && value != "-") {
            out << ' ' << unit;
        }
        out << '\n';
    };
    out << "Zelk diagnostic analysis of " << cardName << ", " << r.m_pumpLoadsLb.size()
        << " points at " << fixed(r.m_strokeRate, 2) << " SPM\n";
    line("Damping Factor", fixed(r.m_dampingFactor, 4) + (r.m_isAutoDamping ? " (automatic)" : ""));
    line("Harmonics", std::to_string(r.m_harmonics));
    line("Gross Pump Stroke", fixed(r.m_grossStrokeIn, 2), "in");
    line("Net Pump Stroke", fixed(r.m_netStrokeIn, 2), "in");
    line("Pump Fillage", fixed(r.m_fillagePercent, 1), "%");
    line("Fluid Load on the Plunger", fixed(r.m_fluidLoadLb, 0), "lb");
    line("Design Fluid Load", fixed(r.m_designFluidLoadLb, 0), "lb");
    line("Pump Displacement (100% eff.)", fixed(r.m_pumpDisplacementBpd, 1), "bbl/day");
    line("Production Rate", fixed(r.m_productionRateBpd, 1), "bbl/day");
    line("Peak Pump Load", fixed(r.m_peakPumpLoadLb, 0), "lb");
    line("Minimum Pump Load", fixed(r.m_minimumPumpLoadLb, 0), "lb");
    line("Polished Rod Power", fixed(r.m_polishedRodPowerHp, 3), "hp");
    line("Pump Power", fixed(r.m_pumpPowerHp, 3), "hp");
    if (!r.m_warnings.empty()) {
        out << "\nWarnings\n";
        for (const diagnostic::DiagnosticWarning w : r.m_warnings) {
            out << "  " << diagnostic::WarningText(w) << '\n';
        }
    }
    return out.str();
}

}  // namespace cli
