#include "calculators/tubing_row_text.h"

#include "base/text_format.h"
#include "engine/tubing_table.h"

namespace calc {

std::string TubingRowText(const ZelkEngine::TubingSize& row) {
    return base::formatText("%.3f\" (%.2f lb/ft) %.3f\" ID",
                            {row.m_outerDiameter, row.m_nominalWeight, row.m_innerDiameter});
}

}  // namespace calc
