#pragma once

#include "calculators/patterson_slippage.h"
#include "plot/plot.h"
#include "units/data_object.h"

namespace calc {

/// The pump slippage calculator's plot: slippage against clearance over the ten curve
/// clearances, one curve named "SlippageCurve". Texts come from the string table in the current
/// language.
class SlippagePlot {
public:
    static constexpr std::uint32_t kCurveColor = 0xFF0000FFu;

    SlippagePlot();

    void SetCurve(const SlippageCurve& curve);
    plot::CPlot& Plot() { return m_plot; }

private:
    // The axes' quantities, declared before the plot whose axes refer to them: clearance
    // (small length, in) and slippage (flow rate, bbl/day).
    units::CDataObject m_clearance;
    units::CDataObject m_slippage;
    plot::CPlot m_plot;
};

}  // namespace calc
