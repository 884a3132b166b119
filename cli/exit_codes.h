#pragma once

namespace cli {

/// Exit status of every zelk-cli command.
constexpr int kExitSuccess = 0;
constexpr int kExitUsage = 2;   ///< bad arguments, unreadable or malformed input files
constexpr int kExitEngine = 3;  ///< the calculation engine refused the case
constexpr int kExitOutput = 4;  ///< an output file or the standard output could not be written
constexpr int kExitInterrupted = 130;  ///< Ctrl+C stopped a calculation (128 + SIGINT)

}  // namespace cli
