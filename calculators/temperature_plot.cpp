#include "calculators/temperature_plot.h"

#include "base/string_table.h"
#include "plot/data_area_curve.h"
#include "plot/standard_plot.h"
#include "plot/text_block.h"
#include "units/units_manager.h"

namespace calc {
namespace {

void Put(plot::CPlot& plot, const char* name, const std::vector<double>& depths,
         const std::vector<double>& temperatures, std::uint32_t color) {
    plot::CDataAreaCurve* curve = plot::ReplaceCurve(
        plot, name, depths, temperatures, units::CUnitsManager::CategoryIndexOf("DEPTH"),
        units::CUnitsManager::CategoryIndexOf("TEMPERATURE"));
    if (curve != nullptr) {
        curve->SetColor(color);
        curve->SetLineWidth(1.5);
    }
}

std::string WithUnit(int textId, const units::CDataObject& axis) {
    const std::string unit = units::CategoryUnitSymbol(axis.GetCategory());
    const std::string label = base::loadString(textId);
    return unit.empty() ? label : label + " (" + unit + ")";
}

}  // namespace

TemperaturePlot::TemperaturePlot() {
    m_depth.SetName("m_pDataObjTemperaturePlotDepth_DCL");
    m_depth.SetDescription("Depth DCL Axis");
    m_depth.SetUnits("FT", "DEPTH");
    m_temperature.SetName("m_pDataObjTemperaturePlotTemperature_DCL");
    m_temperature.SetDescription("Temperature DCL Axis");
    m_temperature.SetUnits("F", "TEMPERATURE");
    plot::BuildStandardPlot(m_plot, &m_depth, &m_temperature);
    // "Temperature Profile" (335) over "Depth" (300) and "Temperature" (336).
    plot::AddStandardTextBlocks(m_plot, base::loadString(335), WithUnit(300, m_depth),
                                WithUnit(336, m_temperature));
}

void TemperaturePlot::RefreshAxisLabels() {
    if (plot::CTextBlock* x = m_plot.FindTextBlock("XLabel")) {
        x->SetText(WithUnit(300, m_depth));
    }
    if (plot::CTextBlock* y = m_plot.FindTextBlock("YLabel")) {
        y->SetText(WithUnit(336, m_temperature));
    }
    m_plot.InvalidateAll();
}

void TemperaturePlot::SetProfile(const ThermalProfileOutputs& profile) {
    Put(m_plot, "m_adStraightLineTemperatures", profile.m_nodeDepths,
        profile.m_adStraightLineTemperatures, kStraightLineColor);
    Put(m_plot, "m_adFlowingTemperatures", profile.m_nodeDepths, profile.m_adFlowingTemperatures,
        kFlowingColor);
    Put(m_plot, "m_adGeothermalTemperatures", profile.m_nodeDepths,
        profile.m_adGeothermalTemperatures, kGeothermalColor);
}

}  // namespace calc
