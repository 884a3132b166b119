#pragma once

#include "calculators/thermal_profile.h"
#include "plot/plot.h"
#include "units/data_object.h"

namespace calc {

/// The tubing anchor catcher's temperature profile: straight-line, flowing and geothermal
/// temperatures against depth, in the display units of depth and temperature. Texts come from
/// the string table in the current language.
class TemperaturePlot {
public:
    static constexpr std::uint32_t kStraightLineColor = 0xFFFF00FFu;  // magenta
    static constexpr std::uint32_t kFlowingColor = 0xFFFF0000u;       // red
    static constexpr std::uint32_t kGeothermalColor = 0xFF008000u;    // dark green

    TemperaturePlot();

    /// Replaces the three curves; empty outputs remove them.
    void SetProfile(const ThermalProfileOutputs& profile);
    plot::CPlot& Plot() { return m_plot; }

    /// The axes' quantities (depth in ft, temperature in deg F): a window refreshes the plot when
    /// their display units change.
    units::CDataObject& DepthAxis() { return m_depth; }
    units::CDataObject& TemperatureAxis() { return m_temperature; }
    /// Lays the plot out again after a display-unit change; the axis titles then read
    /// "Depth (m)".
    void RefreshAxisLabels();

private:
    // Declared before the plot, whose axes refer to them.
    units::CDataObject m_depth;
    units::CDataObject m_temperature;
    plot::CPlot m_plot;
};

}  // namespace calc
