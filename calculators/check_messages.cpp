#include "calculators/check_messages.h"

#include "base/text_format.h"

#include <utility>

namespace calc {

std::string CheckMessages::Text() const {
    std::string text = m_header;
    for (const std::string& line : m_lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string InclusiveRangeLine(const std::string& rangeTemplate, const std::string& label,
                               double lowInternal, double highInternal, const DisplayUnit& unit) {
    double low = unit.ToDisplay(lowInternal);
    double high = unit.ToDisplay(highInternal);
    if (low > high) {
        std::swap(low, high);
    }
    return base::formatText(rangeTemplate, {label, low, high, unit.m_symbol});
}

std::string GreaterThanLine(const std::string& greaterTemplate, const std::string& label,
                            double boundInternal, const DisplayUnit& unit) {
    return base::formatText(greaterTemplate, {label, unit.ToDisplay(boundInternal), unit.m_symbol});
}

std::string LabelBeforeParenthesis(const std::string& label) {
    const std::size_t cut = label.find('(');
    return cut == std::string::npos ? label : label.substr(0, cut);
}

}  // namespace calc
