#include "report/diagnostic_report_content.h"

#include "base/string_table.h"
#include "base/text_format.h"
#include "report/diagnostic_report_mgr.h"
#include "report/quantity_text.h"
#include "report/shown_results.h"

#include <cmath>

namespace report {

namespace {

// A value that the card did not give (no load transfer): a dash in every unit.
constexpr const char* kNoValue = "-";

std::string S(int id) {
    return base::loadString(id);
}

std::string quantity(double value, const std::string& category, const std::string& format = {}) {
    return std::isfinite(value) ? QuantityText(value, category, format) : kNoValue;
}

std::string rate(double value) {
    return std::isfinite(value)
               ? QuantityText(value, "FLOWRATE", RateFormat(DisplayValue(value, "FLOWRATE")))
               : kNoValue;
}

std::string power(double value) {
    return QuantityText(value, "POWER", PowerFormat(DisplayValue(value, "POWER")));
}

}  // namespace

std::string DiagnosticWarningText(diagnostic::DiagnosticWarning warning) {
    return S(5430 + static_cast<int>(warning));
}

std::string DiagnosticErrorText(const diagnostic::DiagnosticError& error) {
    const int id = 5440 + static_cast<int>(error.code());
    const std::string pattern = S(id);
    if (pattern.empty()) {
        return error.what();
    }
    return base::formatText(pattern, {static_cast<int>(error.value())});
}

DiagnosticReportContent MakeDiagnosticReportContent(const diagnostic::DiagnosticResult& r,
                                                    const std::string& cardName,
                                                    const SuckerRodReportContent& design,
                                                    double predictedPumpStrokeIn) {
    DiagnosticReportContent content;
    content.viewerTitle = S(5418);
    content.title = design.title;
    std::string labels;
    std::string values;
    auto add = [&labels, &values](int id, const std::string& value) {
        if (!labels.empty()) {
            labels += '\n';
            values += '\n';
        }
        labels += S(id);
        values += value;
    };
    add(5401, cardName);
    add(5402, std::to_string(r.m_pumpLoadsLb.size()));
    add(5403, NumberText(r.m_strokeRate, "%0.2f") + " SPM");
    add(5404, NumberText(r.m_dampingFactor, "%0.3f") +
                  (r.m_isAutoDamping ? " (" + S(5405) + ")" : std::string()));
    add(5406, quantity(r.m_grossStrokeIn, "SMALL_LENGTH"));
    add(5407, quantity(r.m_netStrokeIn, "SMALL_LENGTH"));
    add(5408, quantity(predictedPumpStrokeIn, "SMALL_LENGTH"));
    add(5409, std::isfinite(r.m_fillagePercent) ? NumberText(r.m_fillagePercent, "%0.1f") + " %"
                                                : kNoValue);
    add(5410, quantity(r.m_fluidLoadLb, "SMALL_WEIGHT", "%0.0f"));
    add(5411, quantity(r.m_designFluidLoadLb, "SMALL_WEIGHT", "%0.0f"));
    add(5412, rate(r.m_pumpDisplacementBpd));
    add(5413, rate(r.m_productionRateBpd));
    add(5414, quantity(r.m_peakPumpLoadLb, "SMALL_WEIGHT", "%0.0f"));
    add(5415, quantity(r.m_minimumPumpLoadLb, "SMALL_WEIGHT", "%0.0f"));
    add(162, power(r.m_polishedRodPowerHp));
    add(5416, power(r.m_pumpPowerHp));
    content.valueLabels = labels;
    content.values = values;
    for (const diagnostic::DiagnosticWarning w : r.m_warnings) {
        content.warnings += (content.warnings.empty() ? "" : "\n") + DiagnosticWarningText(w);
    }
    if (content.warnings.empty()) {
        content.warnings = S(5425);
    }
    content.designLabels = design.designLabels;
    content.designValues = design.designValues;
    content.footerLeft = design.footerLeft;
    content.footerCenter = design.footerCenter;
    content.footerRight = design.footerRight;
    return content;
}

void ApplyDiagnosticReportContent(CDiagnosticReportMgr& mgr,
                                  const DiagnosticReportContent& content) {
    mgr.SetViewerTitle(content.viewerTitle);
    mgr.SetTitle(content.title);
    mgr.SetValues(content.valueLabels, content.values);
    mgr.SetWarnings(content.warnings);
    mgr.SetDesign(content.designLabels, content.designValues);
    mgr.SetFooter(content.footerLeft, content.footerCenter, content.footerRight);
}

}  // namespace report
