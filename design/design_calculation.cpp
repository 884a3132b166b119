#include "design/design_calculation.h"

#include "design/case_builder.h"
#include "engine/calculation_driver.h"
#include "units/units_category.h"
#include "units/units_manager.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace design {

namespace {

using ZelkEngine::CalculationCase;
using ZelkEngine::DesignCase;

// A bound in the display unit of its category's current unit, as the catalogue shows it; the
// internal value with no symbol before the catalogue is built.
DisplayBound catalogueDisplay(const std::string& category, double internalValue) {
    const units::CUnitsCategory* shown = units::FindCategory(category);
    if (shown == nullptr) {
        return {internalValue, std::string()};
    }
    const int row = units::CUnitsManager::CategoryIndexOf(category);
    const units::CUnits* internal = units::FindUnit(units::CUnitsManager::InternalUnitAt(row));
    return {units::Convert(internalValue, internal, shown->GetCurrentUnit()),
            units::CategoryUnitSymbol(shown)};
}

PreCalculationInputs checkedInputs(const DesignCase& d) {
    PreCalculationInputs in;
    in.dampingFactor = d.m_dampingFactor;
    in.unitEfficiency = d.m_unitEfficiency;
    in.pumpEfficiency = d.m_pumpEfficiency;
    in.fluidSpecificGravity = d.m_fluidSpecificGravity;
    in.isTargetRateMode = d.m_calculationType == 1;
    in.strokeRate = d.m_strokeRate;
    in.pumpDepth = d.m_pumpDepth;
    in.targetRate = d.m_targetRate;
    in.strokeLength = d.m_strokeLength;
    in.sinkerBarWeight = d.m_sinkerBarWeight;
    return in;
}

}  // namespace

std::string CheckBeforeCalculating(const DesignCase& design, const DisplayConverter& toDisplay,
                                   const std::vector<TypedText>& typedTexts) {
    PreCalculationInputs inputs = checkedInputs(design);
    inputs.typedTexts = typedTexts;
    return preCalculationMessage(inputs,
                                 toDisplay ? toDisplay : DisplayConverter(catalogueDisplay));
}

CalculationOutcome CalculateDesign(const CalculationRequest& request) {
    CalculationOutcome outcome;
    outcome.m_design = WithLinkedValues(WithOptionDefaults(request.m_design, request.m_options));
    DesignCase& d = outcome.m_design;

    outcome.m_message = CheckBeforeCalculating(d, request.m_toDisplay);
    if (!outcome.m_message.empty()) {
        outcome.m_failure = CalculationFailure::kCheck;
        return outcome;
    }

    const bool isTargetMode = d.m_calculationType == 1;
    const bool isFromReservoir = !d.m_pumpIntakePressureEntered;
    const int passes =
        CalculationPassCount(d.m_useSlippageCalculator, isTargetMode, isFromReservoir);
    for (int pass = 0; pass < passes; ++pass) {
        // A linked efficiency depends on the stroke rate and the pump intake pressure, which the
        // previous pass may have computed; each pass starts from the efficiency they give.
        if (d.m_useSlippageCalculator) {
            const SlippageUpdate update =
                RunSlippageUpdate(d, request.m_options, request.m_engine, request.m_adjust);
            if (update.m_error) {
                outcome.m_failure = CalculationFailure::kSlippageEngine;
                outcome.m_engineError = update.m_error;
                return outcome;
            }
            d.m_pumpEfficiency = AsWrittenWithTwoDecimals(update.m_result.m_efficiency);
            if (!update.Succeeded()) {
                outcome.m_failure = CalculationFailure::kUnusableEfficiency;
                outcome.m_message = PumpEfficiencyText(update.m_result.m_efficiency);
                return outcome;
            }
        }
        CalculationCase c = BuildCalculationCase(d, request.m_options);
        if (request.m_adjust) {
            request.m_adjust(c);
        }
        try {
            if (request.m_engine) {
                request.m_engine(c);
            } else {
                ZelkEngine::Calculate(c);
            }
        } catch (const ZelkEngine::ZelkCalculatorException& error) {
            outcome.m_failure = CalculationFailure::kEngine;
            outcome.m_engineError = error;
            return outcome;
        }
        ++outcome.m_passes;
        // What the pass computed goes back into the design, and the next pass starts from it.
        if (isTargetMode) {
            d.m_strokeRate = AsWrittenWithTwoDecimals(c.Inputs.StrokeRate);
        } else {
            d.m_targetRate = c.Results.ProductionRate;
        }
        if (isFromReservoir) {
            d.m_pumpIntakePressure = c.Settings.PumpInletPressure;
        }
        outcome.m_calculation = std::move(c);
    }
    outcome.m_warnings = report::ResultWarnings(outcome.m_calculation);
    return outcome;
}

double EstimateCalculationWork(const CalculationRequest& request) {
    const ZelkEngine::DesignCase& d = request.m_design;
    const int engineRuns = CalculationPassCount(d.m_useSlippageCalculator, d.m_calculationType == 1,
                                                !d.m_pumpIntakePressureEntered) *
                           (d.m_useSlippageCalculator ? 2 : 1);
    return engineRuns *
           ZelkEngine::EstimateWork(BuildCalculationCase(d, request.m_options)).ElementSteps();
}

EngineRun RunWithOverallProgress(WatchedEngineRun watched, ZelkEngine::ProgressFunction progress,
                                 double estimated) {
    // The work of the runs before this one, shared by every call of the returned run.
    auto finished = std::make_shared<double>(0.0);
    return [watched = std::move(watched), progress = std::move(progress), estimated,
            finished](ZelkEngine::CalculationCase& c) {
        double doneHere = 0.0;
        watched(c, [&](const ZelkEngine::CalculationProgress& p) {
            doneHere = p.done;
            ZelkEngine::CalculationProgress whole;
            whole.done = *finished + p.done;
            whole.estimated = std::max(estimated, *finished + p.estimated);
            return progress(whole);
        });
        *finished += doneHere;
    };
}

}  // namespace design
