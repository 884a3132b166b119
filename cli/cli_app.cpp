#include "cli/cli_app.h"

#include "base/version.h"
#include "cli/checked_output.h"
#include "cli/exit_codes.h"
#include "engine/calculation_progress.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace cli {

namespace {

int runCommand(CLI::App& app, int argc, char** argv) {
    app.set_version_flag("--version", "zelk-cli " + base::fileVersionText(),
                         "Print the version and exit");
    // Argument errors are one line, as the commands' own input errors are.
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return "zelk-cli: " + std::string(e.what()) + " (see --help)\n";
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::RuntimeError& e) {
        return e.get_exit_code();  // a command's own failure, already reported
    } catch (const ZelkEngine::CalculationCancelled&) {
        // What was written before stays written; the rest is not.
        std::cerr << "zelk-cli: interrupted; the calculation was stopped\n";
        return kExitInterrupted;
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);  // prints help, or the argument error
        return status == 0 ? kExitSuccess : kExitUsage;
    } catch (const std::exception& e) {
        std::cerr << "zelk-cli: " << e.what() << '\n';
        return 1;
    }
    return kExitSuccess;
}

}  // namespace

int runCliApp(CLI::App& app, int argc, char** argv) {
    CheckedStandardOutput output;
    const int status = runCommand(app, argc, argv);
    const int error = output.Finish();
    if (error == EPIPE) {
        // A reader that has gone away ends the program quietly, as the system does by default
        // for a closed pipe, also when the signal was ignored.
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
        return kExitOutput;
    }
    if (error != 0) {
        std::cerr << "zelk-cli: cannot write the standard output: " << std::strerror(error) << '\n';
        return kExitOutput;
    }
    return status;
}

}  // namespace cli
