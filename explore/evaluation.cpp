#include "explore/evaluation.h"

#include "base/string_table.h"
#include "engine/calculation_driver.h"
#include "engine/zelk_calculator_exception.h"
#include "explore/case_keys.h"

namespace explore {

using ZelkEngine::CalculationCase;

design::EngineRun CancellableEngine(const std::atomic<bool>* cancel) {
    if (cancel == nullptr) {
        return {};
    }
    return [cancel](CalculationCase& c) {
        ZelkEngine::Calculate(c, [cancel](const ZelkEngine::CalculationProgress&) {
            return !cancel->load(std::memory_order_relaxed);
        });
    };
}

Evaluation Evaluate(const Scenario& scenario, const CaseKeysSetter& keys,
                    const design::EngineRun& engine) {
    Evaluation evaluation;
    const auto run = [&](CalculationCase& c) {
        evaluation.m_input = c;
        if (engine) {
            engine(c);
        } else {
            ZelkEngine::Calculate(c);
        }
    };
    if (!scenario.m_design) {
        CalculationCase c = scenario.m_baseCase;
        if (keys) {
            keys(c);
        }
        try {
            run(c);
            evaluation.m_succeeded = true;
            evaluation.m_warnings = report::ResultWarnings(c);
        } catch (const ZelkEngine::ZelkCalculatorException& e) {
            evaluation.m_code = e.code();
            evaluation.m_message = e.message();
            evaluation.m_value1 = e.value1();
            evaluation.m_value2 = e.value2();
        }
        evaluation.m_calculated = std::move(c);
        return evaluation;
    }
    design::CalculationRequest request;
    request.m_design = scenario.m_design->m_design;
    request.m_options = scenario.m_design->m_options;
    request.m_adjust = keys;
    request.m_engine = run;
    request.m_toDisplay = scenario.m_toDisplay;
    design::CalculationOutcome outcome = design::CalculateDesign(request);
    evaluation.m_succeeded = outcome.Succeeded();
    if (!evaluation.m_succeeded) {
        evaluation.m_code = FailureCode(outcome);
        evaluation.m_message = FailureMessage(outcome);
        if (outcome.m_engineError) {
            evaluation.m_value1 = outcome.m_engineError->value1();
            evaluation.m_value2 = outcome.m_engineError->value2();
        }
    }
    evaluation.m_calculated = std::move(outcome.m_calculation);
    evaluation.m_warnings = std::move(outcome.m_warnings);
    return evaluation;
}

int FailureCode(const design::CalculationOutcome& outcome) {
    return outcome.m_engineError ? outcome.m_engineError->code() : 1;
}

std::string FailureMessage(const design::CalculationOutcome& outcome) {
    std::string message;
    switch (outcome.m_failure) {
        case design::CalculationFailure::kNone:
            break;
        case design::CalculationFailure::kCheck:
            message = outcome.m_message;
            break;
        case design::CalculationFailure::kUnusableEfficiency:
            message = "The slippage calculator gives a pump volumetric efficiency of " +
                      outcome.m_message + " %; it must be above 0 and at most 100 %.";
            break;
        case design::CalculationFailure::kSlippageEngine:
            message = base::loadString(366) + " " + outcome.m_engineError->message();
            break;
        case design::CalculationFailure::kEngine:
            message = outcome.m_engineError->message();
            break;
    }
    while (!message.empty() && message.back() == '\n') {
        message.pop_back();
    }
    return message;
}

const Scenario& ScenarioWithValues(const Scenario& scenario,
                                   const std::vector<const CaseKey*>& keys,
                                   const std::vector<double>& values, Scenario& copy) {
    if (!scenario.m_valuesOnDesign || !scenario.m_design) {
        return scenario;
    }
    copy = scenario;
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        SetDesignValue(*keys[i], values[i], copy.m_design->m_design);
    }
    return copy;
}

void DropCurves(CalculationCase& calculated) {
    ZelkEngine::ZelkResults& r = calculated.Results;
    for (std::vector<double>* curve :
         {&r.PolishedRodLoadCurve, &r.PolishedRodPositionCurve, &r.PumpLoadCurve,
          &r.PumpPositionCurve, &r.PumpVelocityCurve, &r.CrankAngleCurve, &r.NetTorqueCurve}) {
        std::vector<double>().swap(*curve);
    }
}

}  // namespace explore
