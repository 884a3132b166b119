#include "explore/case_keys.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace explore {

namespace {

using ZelkEngine::CalculationCase;

#define ZELK_REAL(group, name)                                                          \
    CaseKey {                                                                           \
#name, KeyKind::kReal,                                                          \
            [](const CalculationCase& c)                                                \
                 -> double { return c.group.name; }, [](CalculationCase & c,            \
                                                        double v) { c.group.name = v; } \
    }
#define ZELK_WHOLE(group, name)                                                     \
    CaseKey {                                                                       \
#name, KeyKind::kWhole,                                                           \
            [](const CalculationCase& c) -> double { return c.group.name; },              \
            [](CalculationCase& c, double v) { c.group.name = static_cast<std::int32_t>(v); } \
    }
#define ZELK_FLAG(group, name)                                                                       \
    CaseKey {                                                                                        \
#name, KeyKind::kFlag,                                                                       \
            [](const CalculationCase& c)                                                             \
                 -> double { return c.group.name ? 1.0 : 0.0; },                                     \
                                                              [](CalculationCase & c,                \
                                                                 double                              \
                                                                     v) { c.group.name = v != 0.0; } \
    }

}  // namespace

const std::vector<CaseKey>& CaseKeys() {
    static const std::vector<CaseKey> keys = {
        ZELK_WHOLE(Inputs, UnitType),
        ZELK_REAL(Inputs, Depth),
        ZELK_REAL(Inputs, TargetRate),
        ZELK_REAL(Inputs, StrokeLength),
        ZELK_REAL(Inputs, PumpDiameter),
        ZELK_REAL(Inputs, TubingID),
        ZELK_REAL(Inputs, TubingOD),
        ZELK_FLAG(Inputs, AnchoredTubing),
        ZELK_WHOLE(Inputs, RodType),
        ZELK_WHOLE(Inputs, RodNumber),
        ZELK_WHOLE(Inputs, RodGrade),
        ZELK_WHOLE(Inputs, FiberglassSizeIndex),
        ZELK_REAL(Inputs, FiberglassPercent),
        ZELK_WHOLE(Inputs, SteelSizeIndex),
        ZELK_REAL(Inputs, StrokeRate),
        ZELK_FLAG(Inputs, CalcSPMFromTargetRate),
        ZELK_REAL(Settings, PumpEfficiency),
        ZELK_REAL(Settings, FluidSpGrav),
        ZELK_REAL(Settings, UnitEfficiency),
        ZELK_REAL(Settings, DampingFactor),
        ZELK_WHOLE(Settings, NTimeSteps),
        ZELK_REAL(Settings, dXMax),
        ZELK_REAL(Settings, TubingPressure),
        ZELK_REAL(Settings, CasingPressure),
        ZELK_REAL(Settings, SinkerWeight),
        ZELK_REAL(Settings, PumpInletPressure),
        ZELK_WHOLE(Settings, MinElements),
        ZELK_WHOLE(Settings, PressureType),
        ZELK_REAL(Settings, ProductivityIndex),
        ZELK_REAL(Settings, ReservoirPressure),
    };
    return keys;
}

#undef ZELK_REAL
#undef ZELK_WHOLE
#undef ZELK_FLAG

const CaseKey* FindCaseKey(const std::string& name) {
    for (const CaseKey& key : CaseKeys()) {
        if (name == key.m_name) {
            return &key;
        }
    }
    return nullptr;
}

bool FitsKey(const CaseKey& key, double value) {
    switch (key.m_kind) {
        case KeyKind::kReal:
            return true;
        case KeyKind::kWhole:
            return std::isfinite(value) && std::floor(value) == value &&
                   value >= std::numeric_limits<std::int32_t>::min() &&
                   value <= std::numeric_limits<std::int32_t>::max();
        case KeyKind::kFlag:
            return value == 0.0 || value == 1.0;
    }
    return false;
}

}  // namespace explore
