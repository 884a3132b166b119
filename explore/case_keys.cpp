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

bool SetDesignValue(const CaseKey& key, double value, ZelkEngine::DesignCase& design) {
    const std::string name = key.m_name;
    ZelkEngine::DesignCase& d = design;
    const std::pair<const char*, double ZelkEngine::DesignCase::*> reals[] = {
        {"Depth", &ZelkEngine::DesignCase::m_pumpDepth},
        {"TargetRate", &ZelkEngine::DesignCase::m_targetRate},
        {"StrokeLength", &ZelkEngine::DesignCase::m_strokeLength},
        {"PumpDiameter", &ZelkEngine::DesignCase::m_pumpDiameter},
        {"FiberglassPercent", &ZelkEngine::DesignCase::m_fiberglassPercent},
        {"StrokeRate", &ZelkEngine::DesignCase::m_strokeRate},
        {"UnitEfficiency", &ZelkEngine::DesignCase::m_unitEfficiency},
        {"DampingFactor", &ZelkEngine::DesignCase::m_dampingFactor},
        {"TubingPressure", &ZelkEngine::DesignCase::m_tubingPressure},
        {"CasingPressure", &ZelkEngine::DesignCase::m_casingPressure},
        {"PumpInletPressure", &ZelkEngine::DesignCase::m_pumpIntakePressure},
        {"ProductivityIndex", &ZelkEngine::DesignCase::m_productivityIndex},
        {"ReservoirPressure", &ZelkEngine::DesignCase::m_reservoirPressure},
        {"FluidSpGrav", &ZelkEngine::DesignCase::m_fluidSpecificGravity},
        {"SinkerWeight", &ZelkEngine::DesignCase::m_sinkerBarWeight},
        {"PumpEfficiency", &ZelkEngine::DesignCase::m_pumpEfficiency},
    };
    for (const auto& [field, member] : reals) {
        if (name == field) {
            d.*member = value;
            // A value typed over a calculator's result takes it from the calculator.
            if (name == "FluidSpGrav") {
                d.m_useFluidSpGravCalculator = false;
            } else if (name == "SinkerWeight") {
                d.m_useSinkerBarCalculator = false;
            } else if (name == "PumpEfficiency") {
                d.m_useSlippageCalculator = false;
            }
            return true;
        }
    }
    if (name == "RodNumber") {
        d.m_rodNumber = static_cast<std::int32_t>(value);
    } else if (name == "RodType") {
        d.m_rodType = static_cast<std::int32_t>(value);
    } else if (name == "AnchoredTubing") {
        d.m_anchoredTubing = value != 0.0;
    } else if (name == "CalcSPMFromTargetRate") {
        d.m_calculationType = value != 0.0 ? 1 : 0;
    } else if (name == "PressureType") {
        d.m_pumpIntakePressureEntered = value != 1.0;
    } else {
        return false;
    }
    return true;
}

}  // namespace explore
