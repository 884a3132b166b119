#pragma once

namespace CLI {
class App;
}  // namespace CLI

namespace cli {

/// Parses the command line and runs the chosen subcommand. Returns the exit status: the
/// command's own, kExitSuccess for --help, kExitUsage for any argument error (with its message),
/// kExitOutput (with a message) when the standard output could not be written. A closed pipe
/// ends the program quietly, by the signal a closed pipe raises.
int runCliApp(CLI::App& app, int argc, char** argv);

}  // namespace cli
