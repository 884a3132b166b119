#include "report/sucker_rod_report_content.h"

#include "base/string_table.h"
#include "base/text_format.h"
#include "report/quantity_text.h"
#include "report/result_warnings.h"
#include "report/shown_results.h"
#include "report/sucker_rod_report_mgr.h"

#include <cmath>

namespace report {

namespace {

/// Collects one label column and its value column.
class Columns {
public:
    void Add(const std::string& label, const std::string& value) {
        if (m_count > 0) {
            m_labels += '\n';
            m_values += '\n';
        }
        m_labels += label;
        m_values += value;
        ++m_count;
    }
    const std::string& Labels() const { return m_labels; }
    const std::string& Values() const { return m_values; }

private:
    std::string m_labels;
    std::string m_values;
    int m_count = 0;
};

std::string S(int id) {
    return base::loadString(id);
}

std::string Percent(double value, const std::string& format) {
    return NumberText(value, format) + " %";
}

std::string JoinLines(std::initializer_list<int> ids) {
    std::string text;
    for (int id : ids) {
        if (!text.empty()) {
            text += '\n';
        }
        text += S(id);
    }
    return text;
}

}  // namespace

SuckerRodReportContent MakeSuckerRodReportContent(const ZelkEngine::DesignCase& design,
                                                  const ZelkEngine::CalculationCase& calculated,
                                                  const std::vector<ResultWarning>* warnings) {
    const bool fiberglass = design.m_rodType == 1;
    SuckerRodReportContent content;
    content.viewerTitle = S(383);
    content.title = design.m_title;
    content.fiberglassRows = fiberglass;

    // The results exactly as the window shows them.
    const ShownResults shown = ShowResults(calculated);
    Columns results;
    for (const ShownValue& value : shown.list) {
        results.Add(value.label, value.value);
    }
    content.resultsLabels = results.Labels();
    content.resultsValues = results.Values();
    for (std::size_t column = 0; column < shown.beside.size(); ++column) {
        Columns beside;
        for (const ShownValue& value : shown.beside[column]) {
            beside.Add(value.label, value.value);
        }
        content.summary[2 * column] = beside.Labels();
        content.summary[2 * column + 1] = beside.Values();
    }
    content.warnings =
        ResultWarningsText(warnings != nullptr ? *warnings : ResultWarnings(calculated));
    while (!content.warnings.empty() && content.warnings.back() == '\n') {
        content.warnings.pop_back();
    }

    Columns inputs;
    inputs.Add(S(135), design.m_unitTypeName);
    inputs.Add(S(136), QuantityText(design.m_pumpDepth, "DEPTH"));
    inputs.Add(S(106), QuantityText(design.m_strokeLength, "SMALL_LENGTH"));
    inputs.Add(S(107), QuantityText(design.m_pumpDiameter, "SMALL_LENGTH_2"));
    // In target-rate mode the calculation found the stroke rate; show the one it used.
    inputs.Add(S(126), NumberText(calculated.Inputs.StrokeRate, "%0.2f") + " SPM");
    inputs.Add(S(127), QuantityText(design.m_targetRate, "FLOWRATE"));
    inputs.Add(S(108), base::formatText("%.3f\" ", {design.m_tubingOD}) +
                           base::formatText("(%.2f lb/ft) ", {design.m_tubingWeight}) +
                           base::formatText("%.3f\" ID", {design.m_tubingID}));
    inputs.Add(S(109), design.m_anchoredTubing ? S(168) : std::string("No"));
    inputs.Add(S(166), S(fiberglass ? 112 : 111));
    if (fiberglass) {
        inputs.Add(S(104), QuantityText(design.m_fiberglassSize, "SMALL_LENGTH_2"));
        inputs.Add(S(114), QuantityText(design.m_steelSize, "SMALL_LENGTH_2"));
        inputs.Add(S(115), Percent(design.m_fiberglassPercent, "%0.0f"));
    } else {
        inputs.Add(S(165), std::to_string(design.m_rodNumber));
        inputs.Add(S(167), design.m_rodGrade);
    }
    content.designLabels = inputs.Labels();
    content.designValues = inputs.Values();

    Columns defaults;
    defaults.Add(S(117), QuantityText(design.m_sinkerBarWeight, "SMALL_WEIGHT"));
    defaults.Add(S(118), QuantityText(design.m_fluidSpecificGravity, "FLUID_SPECIFIC_GRAVITY"));
    defaults.Add(S(119), QuantityText(design.m_tubingPressure, "DIFFERENTIALPRESSURE"));
    defaults.Add(S(120), QuantityText(design.m_casingPressure, "DIFFERENTIALPRESSURE"));
    if (design.m_pumpIntakePressureEntered) {
        defaults.Add(S(122), QuantityText(design.m_pumpIntakePressure, "DIFFERENTIALPRESSURE"));
    } else {
        defaults.Add(S(133), QuantityText(design.m_reservoirPressure, "DIFFERENTIALPRESSURE"));
        defaults.Add(S(134), QuantityText(design.m_productivityIndex, "ZELK_FLOW_PER_PRESSURE"));
        content.extraDefaultRow = true;
    }
    defaults.Add(S(130), NumberText(design.m_dampingFactor, "%0.2f"));
    defaults.Add(S(131), Percent(design.m_unitEfficiency, "%0.2f"));
    defaults.Add(S(132), Percent(design.m_pumpEfficiency, "%0.2f"));
    content.defaultLabels = defaults.Labels();
    content.defaultValues = defaults.Values();

    // The maker's contact block.
    content.footerLeft = JoinLines({175, 176, 177});
    content.footerCenter = JoinLines({181, 182});
    content.footerRight = JoinLines({178, 179, 180});
    return content;
}

void ApplySuckerRodReportContent(CSuckerRodReportMgr& mgr, const SuckerRodReportContent& c) {
    mgr.SetViewerTitle(c.viewerTitle);
    mgr.SetTitle(c.title);
    mgr.SetResults(c.resultsLabels, c.resultsValues);
    mgr.SetDesign(c.designLabels, c.designValues);
    mgr.SetDefaults(c.defaultLabels, c.defaultValues);
    mgr.SetSummaryStrings(c.summary[0], c.summary[1], c.summary[2], c.summary[3], c.summary[4],
                          c.summary[5], c.summary[6], c.summary[7]);
    mgr.SetFooter(c.footerLeft, c.footerCenter, c.footerRight);
    mgr.SetWarnings(c.warnings);
    mgr.SetFiberglassRows(c.fiberglassRows);
    mgr.SetExtraDefaultRow(c.extraDefaultRow);
}

}  // namespace report
