#include "cli/explore_options.h"

#include "cli/design_input.h"
#include "cli/input_error.h"
#include "explore/ordered_runner.h"

#include <CLI/CLI.hpp>
#include <stdexcept>

namespace cli {

void AddGridCheckOption(CLI::App& command, std::optional<bool>& gridCheck) {
    CLI::Option* on = command.add_flag_callback(
        "--grid-check", [&gridCheck] { gridCheck = true; },
        "Check each result on a grid 2 and 4 times finer and warn when a key result moves by "
        "more than 2 %");
    CLI::Option* off = command.add_flag_callback(
        "--no-grid-check", [&gridCheck] { gridCheck = false; }, "Leave the grid check out");
    on->excludes(off);
}

void AddExploreOptions(CLI::App& command, ExploreArguments& arguments) {
    command.add_option("design", arguments.m_designs,
                       "Design files (.zlk) to start from, each with the options it carries; "
                       "none: the default design");
    command.add_option("--case", arguments.m_casePath,
                       "JSON object of ZelkInputs/ZelkSettings fields every case starts from");
    command.add_option("--set", arguments.m_assignments,
                       "Set one key for every case, Key=Value (repeatable)");
    command.add_option("--vary", arguments.m_vary,
                       "Values of one key: Key=FROM:TO:STEP or Key=A,B,C (repeatable)");
    command.add_option("--unit", arguments.m_unit,
                       "API rating of the pumping unit, GEARBOX-STRUCTURE-STROKE (320-213-100); "
                       "default: the unit the design as given needs");
    command
        .add_option("--motor", arguments.m_motor,
                    "Motor power, hp; default: the standard motor the design as given needs")
        ->check(CLI::PositiveNumber);
    command.add_option("--max", arguments.m_limits,
                       "Highest percent of a rating: rod-loading, gearbox, structure or motor "
                       "=PERCENT (default 100 each)");
    command.add_option("--jobs", arguments.m_jobs, "Threads to calculate on (default: every core)")
        ->check(CLI::Range(1, 4096));
}

explore::CaseKeysSetter ExploreSetup::FixedKeys(const explore::CaseKeysSetter& more) const {
    const CommonKeys* keys = &m_keys;
    const bool designs = m_hasDesigns;
    return [keys, designs, more](ZelkEngine::CalculationCase& c) {
        if (designs) {
            keys->ApplyFirst(c);
        }
        keys->ApplyLast(c);
        if (more) {
            more(c);
        }
    };
}

ExploreSetup ReadExploreSetup(const ExploreArguments& arguments) {
    ExploreSetup setup;
    const ZelkEngine::CalculationCase base;
    setup.m_keys = ReadCommonKeys(arguments.m_casePath, arguments.m_assignments, base);
    setup.m_hasDesigns = !arguments.m_designs.empty();
    if (!setup.m_hasDesigns) {
        setup.m_scenarios.push_back(ScenarioOf(base, std::nullopt, setup.m_keys));
    }
    for (const std::string& path : arguments.m_designs) {
        DesignToCalculate loaded;
        std::string error;
        if (!LoadDesignForCalculation(path, loaded, error)) {
            throw InputError(error);
        }
        explore::Scenario scenario = ScenarioOf(base, loaded, setup.m_keys);
        scenario.m_design->m_name = path;
        // A varied value is typed into the design, as in the window: a linked calculator (the
        // slippage's pump efficiency, the sinker bars, the fluid gravity) follows it.
        scenario.m_valuesOnDesign = true;
        setup.m_scenarios.push_back(std::move(scenario));
        setup.m_names.push_back(path);
    }
    try {
        for (const std::string& text : arguments.m_vary) {
            setup.m_vary.push_back(explore::ParseVary(text));
        }
        for (const std::string& text : arguments.m_limits) {
            explore::ParseLimit(text, setup.m_limits);
        }
    } catch (const std::invalid_argument& e) {
        throw InputError(e.what());
    }
    setup.m_jobs = arguments.m_jobs > 0 ? arguments.m_jobs : explore::AvailableCores();
    return setup;
}

std::vector<explore::Equipment> EquipmentOf(const ExploreSetup& setup,
                                            const ExploreArguments& arguments,
                                            const explore::CaseKeysSetter& fixed) {
    explore::Equipment given;
    const bool unitGiven = !arguments.m_unit.empty();
    if (unitGiven && !explore::ParseUnitRating(arguments.m_unit, given)) {
        throw InputError(
            "--unit expects an API rating GEARBOX-STRUCTURE-STROKE such as "
            "320-213-100, got \"" +
            arguments.m_unit + "\"");
    }
    given.m_motor = arguments.m_motor;
    std::vector<explore::Equipment> equipment;
    for (std::size_t i = 0; i < setup.m_scenarios.size(); ++i) {
        explore::Equipment chosen = given;
        if (!unitGiven || given.m_motor <= 0.0) {
            const explore::Evaluation base = explore::Evaluate(setup.m_scenarios[i], fixed);
            if (!base.m_succeeded) {
                const std::string name =
                    setup.m_names.empty() ? std::string("the design") : setup.m_names[i];
                throw InputError(oneLine(name + " as given cannot be calculated (code " +
                                         std::to_string(base.m_code) + ": " + base.m_message +
                                         "); name the unit with --unit and the motor with "
                                         "--motor"));
            }
            const explore::Equipment needed = explore::EquipmentNeeded(base.m_calculated);
            if (!unitGiven) {
                chosen.m_gearbox = needed.m_gearbox;
                chosen.m_structure = needed.m_structure;
                chosen.m_stroke = needed.m_stroke;
            }
            if (given.m_motor <= 0.0) {
                chosen.m_motor = needed.m_motor;
            }
        }
        equipment.push_back(chosen);
    }
    return equipment;
}

}  // namespace cli
