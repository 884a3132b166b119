#include "cli/calculate_command.h"

#include "cli/calculate_runner.h"
#include "cli/exit_codes.h"
#include "cli/explore_options.h"
#include "cli/file_commands.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace cli {

void registerCalculateCommand(CLI::App& app) {
    auto request = std::make_shared<CalculateRequest>();
    CLI::App* command = app.add_subcommand(
        "calculate", "Calculate a design case (the default design unless told otherwise)");
    command->add_option("--case", request->m_casePath,
                        "JSON object of ZelkInputs/ZelkSettings fields; missing keys keep the "
                        "default design's values");
    command->add_option("--set", request->m_assignments,
                        "Override one field, Key=Value (repeatable)");
    auto designPath = std::make_shared<std::string>();
    command->add_option("design", *designPath,
                        "Design file (.zlk, either format) to calculate with the options it "
                        "carries, in place of the default design");
    command->add_flag("--json", request->m_json,
                      "Write the results as one JSON object (always in the engine's oilfield "
                      "units, named in its \"units\" member)");
    command
        ->add_option("--units", request->m_units,
                     "Units of the text report: us or si (default: the design file's own "
                     "display units, or us)")
        ->check(CLI::IsMember({"us", "si"}));
    command->add_option("--cases", request->m_casesPath,
                        "Batch: one JSON case per line (\"-\": the standard input), one JSON "
                        "result line per case, in input order");
    command
        ->add_option("--csv", request->m_csvPath,
                     "Also write the results to FILE.csv and the seven curves to FILE-curves.csv, "
                     "with a header row, in the units of the text report")
        ->excludes("--cases");
    command->add_flag("--scalars", request->m_scalars,
                      "Leave the curves out of the JSON results (scalar results, taper and "
                      "warnings only)");
    command
        ->add_option("--jobs", request->m_jobs,
                     "Threads a batch runs its cases on (default: every core)")
        ->check(CLI::Range(1, 4096));
    AddGridCheckOption(*command, request->m_gridCheck);
    command->callback([request, designPath]() {
        if (!designPath->empty()) {
            std::string error;
            DesignToCalculate loaded;
            if (!LoadDesignForCalculation(*designPath, loaded, error)) {
                std::cerr << "zelk-cli: " << error << '\n';
                throw CLI::RuntimeError(kExitUsage);
            }
            request->m_design = loaded;
        }
        const int status = RunCalculate(*request, std::cout, std::cerr);
        std::cout.flush();
        if (status != kExitSuccess) {
            throw CLI::RuntimeError(status);
        }
    });
}

}  // namespace cli
