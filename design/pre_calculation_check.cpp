#include "design/pre_calculation_check.h"

#include "base/string_table.h"
#include "base/text_format.h"
#include "units/number_text.h"
#include "units/typed_number.h"

#include <cmath>
#include <limits>

namespace design {

namespace {

bool inOpenClosed(double value, double low, double high) {
    return value > low && value <= high;
}

bool inClosed(double value, double low, double high) {
    return value >= low && value <= high;
}

}  // namespace

std::string preCalculationMessage(const PreCalculationInputs& in,
                                  const DisplayConverter& toDisplay) {
    std::string lines;
    auto greaterThan = [&](int labelId, double bound, const std::string& unit) {
        lines += base::formatText(base::loadString(344), {base::loadString(labelId), bound, unit}) +
                 "\n";
    };
    auto between = [&](int formatId, int labelId, double low, double high,
                       const std::string& unit) {
        lines += base::formatText(base::loadString(formatId),
                                  {base::loadString(labelId), low, high, unit}) +
                 "\n";
    };
    auto betweenInDisplay = [&](int formatId, int labelId, const std::string& category, double low,
                                double high) {
        const DisplayBound lo = toDisplay(category, low);
        const DisplayBound hi = toDisplay(category, high);
        between(formatId, labelId, lo.value, hi.value, hi.symbol);
    };

    // A typed text that is not one number is named with what is wrong with it.
    auto isRefused = [&](int labelId) {
        for (const TypedText& typed : in.typedTexts) {
            if (typed.labelId != labelId) {
                continue;
            }
            const units::TypedNumber number =
                typed.isWhole ? units::ReadTypedInteger(
                                    typed.text, 0.0,
                                    static_cast<double>(std::numeric_limits<std::int32_t>::max()))
                              : units::ReadTypedNumber(typed.text);
            const std::string refusal = units::TypedNumberRefusal(number, base::loadString(labelId),
                                                                  units::TrimBlanks(typed.text));
            if (!refusal.empty()) {
                lines += refusal + "\n";
                return true;
            }
        }
        return false;
    };

    // Comparisons are written so that a value that is not a number fails them.
    if (!isRefused(130) && !(in.dampingFactor > 0.0)) {
        greaterThan(130, 0.0, "");
    }
    if (!isRefused(131) && !inOpenClosed(in.unitEfficiency, 0.0, 100.0)) {
        between(363, 131, 0.0, 100.0, "%");
    }
    if (!isRefused(132) && !inOpenClosed(in.pumpEfficiency, 0.0, 100.0)) {
        between(363, 132, 0.0, 100.0, "%");
    }
    if (!inOpenClosed(in.fluidSpecificGravity, 0.0, 2.0)) {
        betweenInDisplay(363, 118, "FLUID_SPECIFIC_GRAVITY", 0.0, 2.0);
    }
    if (!in.isTargetRateMode && !isRefused(126) && !(in.strokeRate > 0.0)) {
        greaterThan(126, 0.0, "SPM");
    }
    // The rod number and the percent fiberglass have no range here; the engine names a rod
    // number or a share it cannot use.
    isRefused(165);
    isRefused(115);
    if (!inClosed(in.pumpDepth, 100.0, 20000.0)) {
        betweenInDisplay(362, 136, "DEPTH", 100.0, 20000.0);
    }
    if (in.isTargetRateMode && !inClosed(in.targetRate, 0.01, 10000.0)) {
        betweenInDisplay(362, 127, "FLOWRATE", 0.01, 10000.0);
    }
    if (!inClosed(in.strokeLength, 1.0, 500.0)) {
        betweenInDisplay(362, 343, "SMALL_LENGTH", 1.0, 500.0);
    }
    // 600 lb of sinker bars per thousand feet of pump depth. An empty depth field, or one that
    // is no positive number, gives no upper limit to show (the depth line above says why): only
    // a negative weight is named then.
    if (std::isfinite(in.pumpDepth) && in.pumpDepth > 0.0) {
        const double limit = 600.0 * in.pumpDepth / 1000.0;
        if (!inClosed(in.sinkerBarWeight, 0.0, limit)) {
            betweenInDisplay(362, 117, "SMALL_WEIGHT", 0.0, limit);
        }
    } else if (!(in.sinkerBarWeight >= 0.0)) {
        const DisplayBound zero = toDisplay("SMALL_WEIGHT", 0.0);
        lines += base::formatText(base::loadString(337),
                                  {base::loadString(117), zero.value, zero.symbol}) +
                 "\n";
    }
    return lines.empty() ? std::string() : base::loadString(348) + lines;
}

}  // namespace design
