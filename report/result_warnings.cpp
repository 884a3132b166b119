#include "report/result_warnings.h"

#include "base/string_table.h"

namespace report {

std::vector<ResultWarning> ResultWarnings(const ZelkEngine::CalculationCase& calculated) {
    const ZelkEngine::ZelkResults& r = calculated.Results;
    std::vector<ResultWarning> warnings;
    if (r.PumpDisplacement < 0.0) {
        warnings.push_back({"NegativePumpRate", 375});
    }
    if (calculated.Inputs.RodType == 1 && r.FiberglassMinLoad < 0.0) {
        warnings.push_back({"NegativeFiberglassLoad", 376});
    }
    return warnings;
}

std::string ResultWarningText(const ResultWarning& warning) {
    if (warning.m_text != nullptr) {
        return warning.m_text(warning);
    }
    return base::loadString(warning.m_textId);
}

std::string ResultWarningsText(const std::vector<ResultWarning>& warnings) {
    std::string text;
    for (const ResultWarning& warning : warnings) {
        text += ResultWarningText(warning) + "\n";
    }
    return text;
}

}  // namespace report
