#pragma once

#include "base/zelk_options.h"
#include "calculators/calculator_texts.h"
#include "calculators/display_unit.h"
#include "calculators/patterson_slippage.h"
#include "calculators/sinker_bar_sizing.h"
#include "engine/calculation_case.h"
#include "engine/design_case.h"
#include "engine/zelk_calculator_exception.h"

#include <functional>
#include <optional>
#include <string>

namespace design {

/// One engine calculation of a case, in place; throws `ZelkCalculatorException`. The engine's
/// `Calculate` unless a caller (a test, a worker with a cancel flag) supplies another.
using EngineRun = std::function<void(ZelkEngine::CalculationCase&)>;

/// Changes every engine case built from the design before it runs (the command line's
/// `--set` keys); none by default.
using CaseAdjustment = std::function<void(ZelkEngine::CalculationCase&)>;

/// The fluid specific gravity a design's calculator inputs give (oil gravity, water cut and
/// water specific gravity).
double FluidSpecificGravityFromDesign(const ZelkEngine::DesignCase& design);

/// The sinker bar inputs a linked weight is recomputed from: the design's pump diameter, pump
/// depth, fluid specific gravity and the stored sinker bar diameter.
calc::SinkerBarCase SinkerBarCaseFromDesign(const ZelkEngine::DesignCase& design);

/// What the main window's sinker bar update does: a warning to show first when the fluid
/// specific gravity is outside (0, 2], then, with the sinker bar link on, the new total sinker
/// bar weight (lb).
struct SinkerBarUpdate {
    std::optional<std::string> m_warning;
    std::optional<double> m_sinkerBarWeight;
};

SinkerBarUpdate ComputeSinkerBarUpdate(const ZelkEngine::DesignCase& design,
                                       const calc::DisplayUnit& gravityUnit,
                                       const calc::CalculatorTexts& texts = {});

/// The fluid specific gravity and the sinker bar weight of a design with those links on,
/// recomputed from the values they depend on; links that are off leave their value alone.
ZelkEngine::DesignCase WithLinkedValues(const ZelkEngine::DesignCase& design);

/// The slippage inputs of a design with the pump displacement of an engine run.
calc::SlippageCase SlippageCaseFromDesign(const ZelkEngine::DesignCase& design,
                                          double pumpIntakePressure, double pumpDisplacement);

/// The outcome of a slippage update.
struct SlippageUpdate {
    calc::SlippageResult m_result;                               // valid when there is no error
    std::optional<ZelkEngine::ZelkCalculatorException> m_error;  // the engine run failed

    /// Whether the efficiency may become the design's pump efficiency; the caller's Calculate
    /// stops when it may not.
    bool Succeeded() const {
        return !m_error && calc::IsUsablePumpEfficiency(m_result.m_efficiency);
    }
};

/// Runs the engine once on the design's case to obtain the pump displacement (and, in
/// productivity-index mode, the pump intake pressure), then the slippage with the design's
/// pump, fluid and plunger values.
SlippageUpdate RunSlippageUpdate(const ZelkEngine::DesignCase& design,
                                 const base::ZelkOptions& options, const EngineRun& engine = {},
                                 const CaseAdjustment& adjust = {});

/// The pump efficiency text the main window writes back ("%0.2f", no locale).
std::string PumpEfficiencyText(double efficiencyPercent);

/// A value as a field holds it after the window wrote it with "%0.2f" and read it back (the
/// linked pump efficiency, the stroke rate found in target-rate mode).
double AsWrittenWithTwoDecimals(double value);

/// How many fill-calculate-show passes a Calculate makes: five while the pump efficiency comes
/// from the slippage calculator and either the stroke rate or the pump intake pressure is
/// computed, so that the efficiency settles with them; one otherwise.
int CalculationPassCount(bool slippageLinkOn, bool calculateFromTargetRate,
                         bool pumpIntakeFromReservoir);

}  // namespace design
