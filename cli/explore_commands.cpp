#include "cli/explore_commands.h"

#include "cli/batch_progress.h"
#include "cli/calculate_runner.h"
#include "cli/exit_codes.h"
#include "cli/explore_options.h"
#include "cli/explore_output.h"
#include "cli/input_error.h"
#include "cli/results_report.h"
#include "cli/watched_calculation.h"
#include "engine/calculation_progress.h"
#include "explore/grid_check.h"
#include "explore/optimizer.h"
#include "explore/sweep.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <memory>

namespace cli {

namespace {

void finish(int status) {
    std::cout.flush();
    if (status != kExitSuccess) {
        throw CLI::RuntimeError(status);
    }
}

const explore::CaseKey& key(const char* name) {
    return *explore::FindCaseKey(name);
}

}  // namespace

int RunSweepCommand(const ExploreArguments& arguments, bool jsonLines, std::ostream& out,
                    std::ostream& err) {
    ApplyOutputUnits("us", nullptr);
    try {
        const ExploreSetup setup = ReadExploreSetup(arguments);
        explore::SweepRequest request;
        request.m_scenarios = setup.m_scenarios;
        request.m_fixed = setup.FixedKeys();
        request.m_equipment = EquipmentOf(setup, arguments, request.m_fixed);
        request.m_limits = setup.m_limits;
        try {
            request.m_product = explore::CaseProduct(setup.m_vary);
        } catch (const std::invalid_argument& e) {
            throw InputError(e.what());
        }
        request.m_jobs = setup.m_jobs;
        const bool gridCheck = arguments.m_gridCheck.value_or(false);
        const design::EngineRun engine = [](ZelkEngine::CalculationCase& c) {
            CalculateInterruptibly(c);
        };
        if (!jsonLines) {
            out << SweepCsvHeader(request, setup.m_hasDesigns) << '\n';
        }
        BatchProgress progress(err, "cases");
        progress.SetTotal(explore::SweepSize(request));
        explore::RunControl control;
        control.m_cancel = InterruptFlag();
        control.m_progress = [&](std::uint64_t written) {
            out.flush();
            progress.Show(written);
        };
        bool allCalculated = true;
        CalculatingSpan span;
        const explore::RunEnd end = explore::RunSweep(
            request,
            [&](explore::SweepRow& row) {
                if (gridCheck && row.m_evaluation.m_succeeded) {
                    const explore::GridCheck check = explore::CheckGrid(
                        request.m_scenarios[row.m_scenario],
                        explore::SweepKeys(request, row.m_values), row.m_evaluation, engine);
                    if (const auto warning = check.Warning()) {
                        row.m_evaluation.m_warnings.push_back(*warning);
                    }
                }
                row.m_text = jsonLines ? SweepJsonLine(row, request, setup.m_names)
                                       : SweepCsvLine(row, setup.m_names);
            },
            [&](explore::SweepRow& row) {
                allCalculated = allCalculated && row.m_evaluation.m_succeeded;
                out << row.m_text << '\n';
                return static_cast<bool>(out);
            },
            control);
        out.flush();
        progress.Finish();
        return StreamStatus(end, out, allCalculated);
    } catch (const InputError& e) {
        err << "zelk-cli sweep: " << e.what() << '\n';
        return kExitUsage;
    }
}

int RunOptimizeCommand(const ExploreArguments& arguments, double targetRate, std::size_t top,
                       bool jsonLines, std::ostream& out, std::ostream& err) {
    ApplyOutputUnits("us", nullptr);
    const auto started = std::chrono::steady_clock::now();
    try {
        const ExploreSetup setup = ReadExploreSetup(arguments);
        if (setup.m_scenarios.size() != 1) {
            throw InputError("optimize starts from one design");
        }
        const explore::Scenario& scenario = setup.m_scenarios.front();
        // The target: --target-rate, or the one a design in target-rate mode carries.
        ZelkEngine::CalculationCase asGiven = scenario.m_baseCase;
        if (scenario.m_design) {
            asGiven.Inputs.CalcSPMFromTargetRate =
                scenario.m_design->m_design.m_calculationType == 1;
            asGiven.Inputs.TargetRate = scenario.m_design->m_design.m_targetRate;
        }
        setup.FixedKeys()(asGiven);
        if (targetRate <= 0.0) {
            if (!asGiven.Inputs.CalcSPMFromTargetRate) {
                throw InputError("give the rate to meet with --target-rate BBL_PER_DAY");
            }
            targetRate = asGiven.Inputs.TargetRate;
        }
        for (const explore::VarySpec& vary : setup.m_vary) {
            if (vary.m_key == explore::FindCaseKey("StrokeRate") ||
                vary.m_key == explore::FindCaseKey("TargetRate") ||
                vary.m_key == explore::FindCaseKey("CalcSPMFromTargetRate")) {
                throw InputError(std::string("--vary ") + vary.m_key->m_name +
                                 ": the stroke rate is found from the target rate");
            }
        }
        explore::OptimizeRequest request;
        request.m_scenario = scenario;
        if (request.m_scenario.m_design) {
            ZelkEngine::DesignCase& d = request.m_scenario.m_design->m_design;
            d.m_calculationType = 1;
            d.m_targetRate = targetRate;
        }
        request.m_fixed = setup.FixedKeys([targetRate](ZelkEngine::CalculationCase& c) {
            key("CalcSPMFromTargetRate").m_set(c, 1.0);
            key("TargetRate").m_set(c, targetRate);
        });
        explore::Scenario targetScenario = request.m_scenario;
        ExploreSetup base = setup;
        base.m_scenarios = {targetScenario};
        request.m_equipment = EquipmentOf(base, arguments, request.m_fixed).front();
        request.m_limits = setup.m_limits;
        request.m_space = setup.m_vary.empty()
                              ? explore::DefaultSearchSpace(asGiven, request.m_equipment)
                              : setup.m_vary;
        request.m_top = top;
        request.m_jobs = setup.m_jobs;
        request.m_cancel = InterruptFlag();
        BatchProgress progress(err, "combinations");
        request.m_progress = [&](std::uint64_t done, std::uint64_t combinations) {
            progress.SetTotal(combinations);
            progress.Show(done);
        };
        explore::OptimizeResult result;
        {
            CalculatingSpan span;
            result = explore::Optimize(request);
        }
        progress.Finish();
        if (result.m_cancelled) {
            throw ZelkEngine::CalculationCancelled();
        }
        if (arguments.m_gridCheck.value_or(true)) {
            CalculatingSpan span;
            for (explore::RankedDesign& design : result.m_ranked) {
                const std::vector<double> values = design.m_values;
                const explore::CaseKeysSetter keys = [&](ZelkEngine::CalculationCase& c) {
                    request.m_fixed(c);
                    for (std::size_t i = 0; i < values.size(); ++i) {
                        request.m_space[i].m_key->m_set(c, values[i]);
                    }
                };
                const explore::GridCheck check = explore::CheckGrid(
                    request.m_scenario, keys, design.m_evaluation,
                    [](ZelkEngine::CalculationCase& c) { CalculateInterruptibly(c); });
                if (const auto warning = check.Warning()) {
                    design.m_evaluation.m_warnings.push_back(*warning);
                }
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (jsonLines) {
            for (std::size_t i = 0; i < result.m_ranked.size(); ++i) {
                out << RankedJsonLine(i + 1, result.m_ranked[i], request.m_space) << '\n';
            }
            err << "zelk-cli optimize: " << result.m_tried << " designs tried, " << result.m_passed
                << " met every limit\n";
        } else {
            out << OptimizeReport(request, result, targetRate, seconds);
        }
        out.flush();
        if (!out) {
            return kExitOutput;
        }
        return result.m_ranked.empty() ? kExitEngine : kExitSuccess;
    } catch (const InputError& e) {
        err << "zelk-cli optimize: " << e.what() << '\n';
        return kExitUsage;
    }
}

void registerSweepCommand(CLI::App& app) {
    auto arguments = std::make_shared<ExploreArguments>();
    auto jsonLines = std::make_shared<bool>(false);
    CLI::App* command = app.add_subcommand(
        "sweep", "Calculate every combination of the --vary values, on every core");
    AddExploreOptions(*command, *arguments);
    AddGridCheckOption(*command, arguments->m_gridCheck);
    CLI::Option* csv = command->add_flag("--csv", "One CSV line per case (the default)");
    CLI::Option* jsonl = command->add_flag("--jsonl", *jsonLines, "One JSON line per case");
    csv->excludes(jsonl);
    command->callback([arguments, jsonLines] {
        finish(RunSweepCommand(*arguments, *jsonLines, std::cout, std::cerr));
    });
}

void registerOptimizeCommand(CLI::App& app) {
    auto arguments = std::make_shared<ExploreArguments>();
    auto targetRate = std::make_shared<double>(0.0);
    auto top = std::make_shared<std::size_t>(10);
    auto jsonLines = std::make_shared<bool>(false);
    CLI::App* command = app.add_subcommand(
        "optimize",
        "Find the designs that meet a target rate within the equipment's ratings at the least "
        "power");
    AddExploreOptions(*command, *arguments);
    AddGridCheckOption(*command, arguments->m_gridCheck);
    command
        ->add_option("--target-rate", *targetRate,
                     "Liquid rate to meet, bbl/day (default: the design's target rate)")
        ->check(CLI::Range(0.01, 10000.0));
    command->add_option("--top", *top, "Designs to rank (default 10)")->check(CLI::Range(1, 10000));
    command->add_flag("--jsonl", *jsonLines,
                      "One JSON line per ranked design, with its case and results");
    command->callback([arguments, targetRate, top, jsonLines] {
        finish(RunOptimizeCommand(*arguments, *targetRate, *top, *jsonLines, std::cout, std::cerr));
    });
}

}  // namespace cli
