#pragma once

#include "cli/calculate_runner.h"
#include "explore/equipment.h"
#include "explore/evaluation.h"
#include "explore/vary.h"

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace cli {

/// The options sweep and optimize share, as given.
struct ExploreArguments {
    std::vector<std::string> m_designs;      ///< design files; none: the default design
    std::string m_casePath;                  ///< --case
    std::vector<std::string> m_assignments;  ///< --set
    std::vector<std::string> m_vary;         ///< --vary
    std::string m_unit;                      ///< --unit G-S-L
    double m_motor = 0.0;                    ///< --motor HP, 0 when not given
    std::vector<std::string> m_limits;       ///< --max name=percent
    int m_jobs = 0;                          ///< --jobs, 0: every core
    std::optional<bool> m_gridCheck;         ///< --grid-check / --no-grid-check
};

/// Adds the shared options to a command.
void AddExploreOptions(CLI::App& command, ExploreArguments& arguments);
/// Adds --grid-check and --no-grid-check.
void AddGridCheckOption(CLI::App& command, std::optional<bool>& gridCheck);

/// The shared options read and checked.
struct ExploreSetup {
    std::vector<explore::Scenario> m_scenarios;  ///< one per design (the default design: one)
    std::vector<std::string> m_names;            ///< the designs' names, empty without designs
    CommonKeys m_keys;
    bool m_hasDesigns = false;
    std::vector<explore::VarySpec> m_vary;
    explore::Limits m_limits;
    int m_jobs = 1;

    /// The --case (designs) and --set keys, then `more` (may be empty).
    explore::CaseKeysSetter FixedKeys(const explore::CaseKeysSetter& more = {}) const;
};

/// Reads the designs, the keys, the varied values and the limits; throws InputError naming
/// what is wrong.
ExploreSetup ReadExploreSetup(const ExploreArguments& arguments);

/// The equipment of each scenario: --unit and --motor where given, else what the scenario's
/// design as given (with `fixed`) needs; throws InputError when that design cannot be
/// calculated.
std::vector<explore::Equipment> EquipmentOf(const ExploreSetup& setup,
                                            const ExploreArguments& arguments,
                                            const explore::CaseKeysSetter& fixed);

}  // namespace cli
