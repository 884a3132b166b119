#pragma once

#include <iosfwd>

namespace CLI {
class App;
}

namespace cli {

struct ExploreArguments;

/// Adds `sweep`: every combination of the --vary values over the designs (or the default
/// design), calculated on every core, one CSV or JSON line per case in sweep order.
void registerSweepCommand(CLI::App& app);

/// Adds `optimize`: the designs that meet a target rate within the limits of the unit and
/// motor at the least power, best first.
void registerOptimizeCommand(CLI::App& app);

/// What sweep writes, with its exit status (0 done, 2 bad arguments or input, 3 a case was
/// refused by the engine, 4 the output failed).
int RunSweepCommand(const ExploreArguments& arguments, bool jsonLines, std::ostream& out,
                    std::ostream& err);

/// What optimize writes, with its exit status (0 done, 2 bad arguments or input, 3 no design
/// met every limit, 4 the output failed). `targetRate` is 0 when not given.
int RunOptimizeCommand(const ExploreArguments& arguments, double targetRate, std::size_t top,
                       bool jsonLines, std::ostream& out, std::ostream& err);

}  // namespace cli
