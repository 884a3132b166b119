#include "design/calculation_error_text.h"

#include "base/string_table.h"
#include "base/text_format.h"
#include "engine/zelk_calculator_exception.h"

namespace design {

std::string calculationErrorText(std::int32_t code, const std::string& message, double value1,
                                 double value2) {
    switch (code) {
        case 2:
            return base::loadString(217);
        case 3:
            return base::loadString(214);
        case 4:
            return base::loadString(216);
        case 5:
            return base::loadString(215);
        case 6:
            return base::loadString(210);
        case 7:
            return base::loadString(212);
        case 8:
            return base::loadString(213);
        case 9:
            return base::loadString(211);
        case 10:
            return base::loadString(223);
        case 11:
            return base::formatText(base::loadString(372), {value1, value2});
        default:
            return message;
    }
}

std::string calculationErrorText(const ZelkEngine::ZelkCalculatorException& exception) {
    if (exception.code() == ZelkEngine::kErrorValidation && exception.textId() != 0) {
        const std::string text = base::loadString(exception.textId());
        if (!text.empty()) {
            return text;
        }
    }
    return calculationErrorText(exception.code(), exception.message(), exception.value1(),
                                exception.value2());
}

}  // namespace design
