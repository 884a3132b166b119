/*
 * End-to-end tests that start the built zelk-cli program through a shell or fork and exec, then
 * check its exit statuses, its text and JSON output, and its figures against the engine and
 * diagnostic libraries linked into this test. runCommand reads a command's output through popen;
 * runCli merges the program's standard error into that output, and runShell keeps only standard
 * error. designFile and writePredictedCard write input files into the gtest temporary folder, and
 * each test removes the files it wrote. The statuses checked are 0 for success, 2 for usage
 * errors, 3 when the engine refuses a case, 4 when output cannot be written and 130 on Ctrl+C,
 * plus the shell's 141 when a reader closes the pipe.
 */
#include "base/version.h"
#include "base/zelk_options.h"
#include "design/case_builder.h"
#include "diagnostic/diagnose.h"
#include "engine/calculation_case.h"
#include "engine/calculation_driver.h"
#include "engine/design_case.h"
#include "files/design_file.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

// End-to-end runs of the zelk-cli program as a user starts it.
namespace {

// status is the exit code, or -1 when popen failed or the process did not end by exiting; out is
// every byte read from the pipe.
struct CliRun {
    int status;
    std::string out;
};

// Runs a shell command line and gives its exit status and what it wrote on the pipe.
CliRun runCommand(const std::string& command) {
    // Starting at -1 means a failed popen gives a status that no test expects.
    CliRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    // fread returns 0 at end of file, so output longer than the 4096-byte buffer is gathered piece
    // by piece.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    // pclose waits for the shell and gives its wait status; a shell killed by a signal gives -1
    // through the WIFEXITED check below.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

CliRun runCli(const std::string& arguments) {
    // The arguments are pasted in unquoted, so the shell splits them at blanks; 2>&1 sends error
    // messages into out as well.
    return runCommand(std::string(ZELK_CLI_PATH) + " " + arguments + " 2>&1");
}

TEST(ZelkCli, DefaultDesignReport) {
    const CliRun run = runCli("calculate");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Min API Unit Rating"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("320-173-100"), std::string::npos) << run.out;
}

TEST(ZelkCli, JsonMatchesTheEngine) {
    const CliRun run = runCli("calculate --json --set RodType=1");
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    ZelkEngine::CalculationCase c;
    c.Inputs.RodType = 1;
    ZelkEngine::Calculate(c);
    EXPECT_EQ(result["FiberglassMaxLoad"].get<double>(), c.Results.FiberglassMaxLoad);
    EXPECT_EQ(result["PolishedRodLoadCurve"].get<std::vector<double>>(),
              c.Results.PolishedRodLoadCurve);
}

TEST(ZelkCli, ExitStatuses) {
    // A stroke rate of 30 is one the engine refuses with code 9, which gives exit status 3 rather
    // than a usage error.
    const CliRun engine = runCli("calculate --json --set StrokeRate=30");
    EXPECT_EQ(engine.status, 3);
    EXPECT_EQ(nlohmann::json::parse(engine.out)["error"]["code"], 9);
    const CliRun impossible = runCli("calculate --json --set PumpDiameter=-1.5");
    EXPECT_EQ(impossible.status, 3);
    EXPECT_EQ(nlohmann::json::parse(impossible.out)["error"]["code"], 1);
    EXPECT_EQ(nlohmann::json::parse(impossible.out)["error"]["message"],
              "Pump Diameter must be a number greater than 0 in.");
    // Without --json the refusal is printed as the bare message followed by one newline.
    const CliRun text = runCli("calculate --set UnitType=4");
    EXPECT_EQ(text.status, 3);
    EXPECT_EQ(text.out, "Invalid unit type specified.\n");
    // The temporary folder given to --cases is a directory, not a batch file.
    const std::string folder = "calculate --cases " + ::testing::TempDir();
    // An empty command line, an unknown option, --set without a value, an unknown command, an
    // unknown key, a missing case file, a number too large for a double and a folder all count as
    // usage errors.
    for (const std::string& usage :
         {std::string(), std::string("calculate --frobnicate"), std::string("calculate --set"),
          std::string("frobnicate"), std::string("calculate --set Nope=1"),
          std::string("calculate --case /no/such/file.json"),
          std::string("calculate --set Depth=1e999"), folder}) {
        SCOPED_TRACE(usage);
        const CliRun run = runCli(usage);
        EXPECT_EQ(run.status, 2);
        // The first newline must be the last character, so the program prints its complaint on a
        // single line.
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;  // one line
    }
    EXPECT_EQ(runCli("calculate --help").status, 0);
}

// A design file of its own in the temporary folder, written as given.
std::string designFile(const char* name, const std::string& text) {
    // gtest's TempDir ends with a path separator, so the name is appended directly.
    const std::string path = ::testing::TempDir() + name;
    // Binary mode writes the \r\n line ends unchanged, so the design file parser sees CRLF lines.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(ZelkCli, DesignFileInAUnitItsCategoryDoesNotShowIsConverted) {
    // 2.54 m is 100 in: the same stroke as the default design, so the same results.
    const std::string metres =
        designFile("zelk_cli_metres.zlk",
                   "Version:Zelk3.1.0.0\r\nSmallLengthUnits:M\r\nSurfaceStrokeLength:2.54\r\n");
    const CliRun run = runCli("calculate " + metres + " --json");
    ASSERT_EQ(run.status, 0) << run.out;
    const CliRun reference = runCli("calculate --json");
    ASSERT_EQ(reference.status, 0) << reference.out;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    const nlohmann::json expected = nlohmann::json::parse(reference.out);
    // Small tolerances allow for rounding when metres are converted to inches.
    EXPECT_NEAR(result["PPRL"].get<double>(), expected["PPRL"].get<double>(), 0.01);
    EXPECT_NEAR(result["ProductionRate"].get<double>(), expected["ProductionRate"].get<double>(),
                1e-4);
    std::remove(metres.c_str());
}

TEST(ZelkCli, DesignFileValueThatCannotBeReadIsAUsageError) {
    struct Row {
        const char* lines;
        const char* message;
    };
    const Row rows[] = {
        {"SmallLengthUnits:PSI\r\nSurfaceStrokeLength:2.54\r\n",
         ", line 2: SmallLengthUnits names \"PSI\", which is not a unit for it. Use one of: FT, "
         "IN, M, CM, MM, YD, MILE, KM.\n"},
        {"Title:t\nRodNumber:-76\n",
         ", line 3: RodNumber holds \"-76\"; it must be a whole number from 0 to 2147483647.\n"},
        {"NumTubingAnchorData:1.5\n",
         ", line 2: NumTubingAnchorData holds \"1.5\"; it must be a whole number from 0 to "
         "4096.\n"},
        {"MinimumNumberOfElements:4294967300\n",
         ", line 2: MinimumNumberOfElements holds \"4294967300\"; it must be a whole number from "
         "1 to 100000.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lines);
        // Every row reuses the same file name, and the file is removed at the end of each pass
        // through the loop.
        const std::string path =
            designFile("zelk_cli_refused.zlk", std::string("Version:Zelk3.1.0.0\n") + row.lines);
        const CliRun run = runCli("calculate " + path);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "zelk-cli: " + path + row.message);
        std::remove(path.c_str());
    }
}

TEST(ZelkCli, Version) {
    const CliRun run = runCli("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "zelk-cli " + base::fileVersionText() + "\n");
}

TEST(ZelkCli, BatchFile) {
    const std::string path = ::testing::TempDir() + "zelk_cli_process.jsonl";
    // Depth 1 is refused while the other two cases calculate, so the batch still writes all three
    // lines but ends with status 3.
    std::ofstream(path) << "{\"id\": 1}\n{\"id\": 2, \"Depth\": 1}\n{\"id\": 3, \"UnitType\": 1}\n";
    const CliRun run = runCli("calculate --cases " + path);
    // The file is removed before the checks, so a failing assertion does not leave it behind.
    std::remove(path.c_str());
    EXPECT_EQ(run.status, 3);
    std::istringstream lines(run.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        const nlohmann::json result = nlohmann::json::parse(line);
        EXPECT_EQ(result["id"], ++count);
        // Only the second line may carry an error object.
        EXPECT_EQ(result.contains("error"), count == 2);
    }
    EXPECT_EQ(count, 3);
}

// Runs a line of sh and gives its exit status and what it wrote on standard error.
CliRun runShell(const std::string& line) {
    // 2>&1 first points standard error at the pipe, then >/dev/null discards standard output, so
    // out holds only what went to standard error.
    return runCommand("sh -c '" + line + "' 2>&1 >/dev/null");
}

TEST(ZelkCli, AnOutputThatCannotBeWrittenIsAnErrorAndAClosedPipeEndsQuietly) {
    // Ten cases: their results are more than a pipe holds.
    const std::string path = ::testing::TempDir() + "zelk_cli_output.jsonl";
    {
        std::ofstream batch(path);
        for (int id = 1; id <= 10; ++id) {
            batch << "{\"id\": " << id << "}\n";
        }
    }
    const std::string cli = ZELK_CLI_PATH;
    for (const std::string& arguments :
         {std::string("calculate"), std::string("calculate --json"), "calculate --cases " + path,
          std::string("calculate --help")}) {
        SCOPED_TRACE(arguments);
        // Every write to /dev/full fails with ENOSPC; the report and the help text must fail with
        // status 4 and name that error.
        const CliRun full = runShell(cli + " " + arguments + " >/dev/full");
        EXPECT_EQ(full.status, 4);
        EXPECT_EQ(full.out,
                  "zelk-cli: cannot write the standard output: No space left on device\n");
    }
    // A reader that stops early ends the batch without a message, by the pipe's signal (status
    // 128 + 13 in the shell), also when the signal is ignored; never with success.
    for (const char* ignore : {"", "trap \"\" PIPE; "}) {
        SCOPED_TRACE(ignore);
        // The braces group the program with an echo that reports its status on standard error,
        // which runShell collects; head stops after 10 bytes and closes the pipe while the batch
        // is still writing.
        const CliRun closed = runShell(std::string(ignore) + "{ " + cli + " calculate --cases " +
                                       path + "; echo status $? >&2; } | head -c 10 >/dev/null");
        EXPECT_EQ(closed.out, "status 141\n");
    }
    std::remove(path.c_str());
}

// A batch whose second case is a calculation of some seconds: it shows its progress on standard
// error, Ctrl+C stops it, and the first case's result has been written.
TEST(ZelkCli, ALongCalculationShowsProgressAndCtrlCStopsIt) {
    const std::string path = ::testing::TempDir() + "zelk_cli_long.jsonl";
    // dXMax 1 with 40000 time steps makes the second case run for seconds, long enough to
    // interrupt.
    std::ofstream(path) << "{\"id\": 1}\n{\"id\": 2, \"dXMax\": 1, \"NTimeSteps\": 40000}\n";
    int out[2];
    int err[2];
    ASSERT_EQ(pipe(out), 0);
    ASSERT_EQ(pipe(err), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        // The child closes its copies of all four pipe ends, so the parent's reads reach end of
        // file once the program exits.
        for (int fd : {out[0], out[1], err[0], err[1]}) {
            close(fd);
        }
        // An ignored SIGINT stays ignored across exec, so the default is restored before exec to
        // let the program receive the kill below.
        std::signal(SIGINT, SIG_DFL);
        execl(ZELK_CLI_PATH, ZELK_CLI_PATH, "calculate", "--cases", path.c_str(),
              static_cast<char*>(nullptr));
        // _exit skips this process's exit handlers when exec fails.
        _exit(127);
    }
    // The parent closes its write ends, or its reads would never see end of file.
    close(out[1]);
    close(err[1]);
    std::string errors;
    char buffer[4096];
    // Standard error is read until the progress text appears, which means the second case has
    // started and the first result has already been written.
    while (errors.find("calculating") == std::string::npos) {
        const ssize_t n = read(err[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        errors.append(buffer, static_cast<std::size_t>(n));
    }
    ASSERT_NE(errors.find("zelk-cli: calculating, "), std::string::npos) << errors;
    kill(pid, SIGINT);
    std::string results;
    // Standard output is drained to end of file before waitpid.
    for (ssize_t n = 0; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        results.append(buffer, static_cast<std::size_t>(n));
    }
    for (ssize_t n = 0; (n = read(err[0], buffer, sizeof buffer)) > 0;) {
        errors.append(buffer, static_cast<std::size_t>(n));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    close(err[0]);
    std::remove(path.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // 130 is 128 plus SIGINT's number 2, the status the program is expected to exit with.
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_NE(errors.find("zelk-cli: interrupted"), std::string::npos) << errors;
    // Only the first case's line may be present.
    EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 1);
    EXPECT_EQ(nlohmann::json::parse(results)["id"], 1);
}

// A counted card file written from the predicted surface card of a case: every point, the
// stroke rate and the trailer.
std::string writePredictedCard(const ZelkEngine::CalculationCase& c, const std::string& name) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream file(path);
    file.precision(17);
    const auto& positions = c.Results.PolishedRodPositionCurve;
    const auto& loads = c.Results.PolishedRodLoadCurve;
    // The file starts with the point count, then one position-and-load pair per line, then a 0 and
    // four scalars.
    file << positions.size() << '\n';
    for (std::size_t k = 0; k < positions.size(); ++k) {
        file << positions[k] << ", " << loads[k] << '\n';
    }
    file << "0\n"
         << c.Inputs.StrokeRate << '\n'
         << c.Inputs.StrokeLength << '\n'
         << c.Results.WrfPlusFo << '\n'
         << c.Results.BuoyantRodWeight << '\n';
    return path;
}

// A card written from a design's own predicted surface card, with its stroke rate, compares at
// 0.0 % on every row, polished rod power included.
TEST(ZelkCli, CompareOfADesignWithItsOwnCardDiffersByNothing) {
    const std::string designPath = ::testing::TempDir() + "zelk_cli_own_card.zlk";
    // Default options are used both for filling in the design and for saving it.
    const base::ZelkOptions options;
    ASSERT_TRUE(files::SaveDesignFile(designPath,
                                      design::WithOptionDefaults(ZelkEngine::DesignCase(), options),
                                      options)
                    .ok);
    ZelkEngine::CalculationCase c;  // the default design, 8.3 SPM
    ZelkEngine::Calculate(c);
    const std::string cardPath = writePredictedCard(c, "zelk_cli_own_card.dyn");
    // compare reads the design and the card and prints one row per figure, ending with its percent
    // difference.
    const CliRun compared = runCli("compare " + designPath + " " + cardPath);
    std::remove(designPath.c_str());
    std::remove(cardPath.c_str());
    ASSERT_EQ(compared.status, 0) << compared.out;
    std::istringstream lines(compared.out);
    std::string line;
    int rows = 0;
    while (std::getline(lines, line)) {
        for (const char* row :
             {"Peak Load", "Minimum Load", "Stroke Length", "Polished Rod Power"}) {
            // rfind with position 0 is a prefix test: only lines that start with a row name are
            // counted.
            if (line.rfind(row, 0) == 0) {
                ++rows;
                // The last five characters must be " 0.0%".
                EXPECT_EQ(line.substr(line.size() - 5), " 0.0%") << line;
            }
        }
    }
    // Each of the four names must head exactly one line.
    EXPECT_EQ(rows, 4) << compared.out;
}

// The diagnosis of a card predicted for the same design gives back a full pump and the
// predicted pump stroke; the JSON holds what the library computes from the same points.
TEST(ZelkCliDiagnose, CardOfThePredictionComesBackFull) {
    ZelkEngine::CalculationCase c;
    c.Inputs.StrokeRate = 9.0;
    ZelkEngine::Calculate(c);
    const std::string card = writePredictedCard(c, "zelk_cli_predicted.dyn");
    // Setting StrokeRate=9 gives the design the same stroke rate that the card was predicted at.
    const CliRun run = runCli("diagnose " + card + " --set StrokeRate=9 --json");
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_NEAR(result["PumpFillage"].get<double>(), 100.0, 2.0);
    EXPECT_NEAR(result["NetPumpStroke"].get<double>() / c.Results.PumpStroke, 1.0, 0.01);
    EXPECT_TRUE(result["Warnings"].empty()) << run.out;
    diagnostic::SurfaceCard surface;
    surface.m_positionsIn = c.Results.PolishedRodPositionCurve;
    surface.m_loadsLb = c.Results.PolishedRodLoadCurve;
    surface.m_strokeRate = 9.0;
    // Diagnosing in this process with the same points and empty options gives the figures the JSON
    // must match.
    const diagnostic::DiagnosticResult expected = diagnostic::DiagnoseCase(c, surface, {});
    const auto loads = result["PumpLoadCurve"].get<std::vector<double>>();
    ASSERT_EQ(loads.size(), expected.m_pumpLoadsLb.size());
    for (std::size_t k = 0; k < loads.size(); ++k) {
        EXPECT_NEAR(loads[k], expected.m_pumpLoadsLb[k], 1e-6) << k;  // file holds 17 digits
    }
    EXPECT_EQ(result["PumpPositionCurve"].size(), loads.size());
    EXPECT_NEAR(result["ProductionRate"].get<double>(), expected.m_productionRateBpd, 1e-6);
    // Without --damping, the damping factor is 0.1 and is not automatic.
    EXPECT_EQ(result["DampingFactor"].get<double>(), 0.1);
    EXPECT_EQ(result["AutoDamping"].get<bool>(), false);

    const CliRun automatic = runCli("diagnose " + card + " --set StrokeRate=9 --damping auto");
    EXPECT_EQ(automatic.status, 0);
    EXPECT_NE(automatic.out.find("(automatic)"), std::string::npos) << automatic.out;
    EXPECT_NE(automatic.out.find("Pump Fillage"), std::string::npos) << automatic.out;
    std::remove(card.c_str());
}

TEST(ZelkCliDiagnose, ExitStatuses) {
    ZelkEngine::CalculationCase c;
    c.Inputs.StrokeRate = 9.0;
    ZelkEngine::Calculate(c);
    const std::string card = writePredictedCard(c, "zelk_cli_statuses.dyn");
    const std::string tabbed = ::testing::TempDir() + "zelk_cli_tabbed.txt";
    {
        std::ofstream file(tabbed);
        file << "#Surface card\n";
        const auto& positions = c.Results.PolishedRodPositionCurve;
        for (std::size_t k = 0; k < positions.size(); ++k) {
            // Loads are written divided by 1000, under a '#' header line.
            file << positions[k] << '\t' << c.Results.PolishedRodLoadCurve[k] / 1000.0 << '\n';
        }
    }
    // The tabbed layout carries no stroke rate: --spm gives it.
    EXPECT_EQ(runCli("diagnose " + tabbed + " --spm 9 --set StrokeRate=9").status, 0);
    // Depth 50 is refused by the engine with code 1, which gives exit status 3.
    const CliRun engine = runCli("diagnose --json --set Depth=50 " + card);
    EXPECT_EQ(engine.status, 3);
    EXPECT_EQ(nlohmann::json::parse(engine.out)["error"]["code"], 1);
    // These are a missing card, the tabbed card without --spm, a negative --spm, a damping word
    // other than auto, a negative damping, missing card and design files, an unknown key and too
    // many files.
    for (const std::string& usage :
         {std::string("diagnose"), "diagnose " + tabbed, "diagnose " + card + " --spm -9",
          "diagnose " + card + " --damping fast", "diagnose " + card + " --damping -1",
          std::string("diagnose /no/such/card.dyn"), "diagnose /no/such/design.zlk " + card,
          "diagnose " + card + " --set Nope=1", std::string("diagnose a.zlk b.dyn c.dyn")}) {
        SCOPED_TRACE(usage);
        const CliRun run = runCli(usage);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;  // one line
    }
    std::remove(card.c_str());
    std::remove(tabbed.c_str());
}

// The worked example of the README and the user guide, as they print it.
TEST(ZelkCliDiagnose, WorkedExample) {
    const CliRun run = runCli(std::string("diagnose ") + ZELK_EXAMPLES_DIR +
                              "/pounding_well.dyn --set StrokeRate=9");
    ASSERT_EQ(run.status, 0) << run.out;
    // These lines are matched with their exact padding, so any change to the report's column
    // widths breaks this test.
    for (const char* line :
         {"Gross Pump Stroke                   96.61 in",
          "Net Pump Stroke                     46.39 in",
          "Pump Fillage                        48.0 %",
          "Fluid Load on the Plunger           3870 lb",
          "Production Rate                     104.0 bbl/day",
          "Pump fillage is below 60 %: the barrel does not fill (fluid pound or gas)."}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    }
}

}  // namespace
