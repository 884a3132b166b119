#include "engine/calculation_case.h"
#include "engine/calculation_driver.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

// zelk-cli's batch, sweep and optimize commands run as a user starts them.
namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
    long peakKilobytes = 0;  // the program's largest resident memory
};

// A file name of this test process alone: ctest runs the tests side by side.
std::string ownTempPath(const std::string& name) {
    return ::testing::TempDir() + "zelk_explore_" + std::to_string(getpid()) + "_" + name;
}

std::string slurp(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs zelk-cli with the arguments (split at blanks), its output in files; `input` is its
// standard input.
ProgramRun runCli(const std::string& arguments, const std::string& input = std::string()) {
    const std::string base = ownTempPath("run");
    { std::ofstream(base + ".in") << input; }
    std::vector<std::string> words = {ZELK_CLI_PATH};
    std::istringstream split(arguments);
    for (std::string word; split >> word;) {
        words.push_back(word);
    }
    // Under AddressSanitizer freed memory waits in a quarantine, which would count as the
    // program's own in the memory figures; the sanitizer's other checks stay. (This process
    // read its options when it started: the setting reaches the programs it starts alone.)
    static const bool noQuarantine = [] {
        const char* given = std::getenv("ASAN_OPTIONS");
        const std::string options = std::string(given != nullptr ? given : "") +
                                    ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
        return setenv("ASAN_OPTIONS", options.c_str(), 1) == 0;
    }();
    (void)noQuarantine;
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open((base + ".in").c_str(), O_RDONLY);
        const int out = open((base + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open((base + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ProgramRun run;
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKilobytes = usage.ru_maxrss;
    run.out = slurp(base + ".out");
    run.err = slurp(base + ".err");
    return run;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream split(text);
    for (std::string line; std::getline(split, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = ownTempPath(name);
    std::ofstream(path) << text;
    return path;
}

// 300 cases: stroke rates from 6 to 35.9 SPM with three plungers; the fastest ones the engine
// refuses (the rods cannot fall fast enough).
std::string mixedBatch() {
    std::string text;
    for (int i = 0; i < 300; ++i) {
        char line[128];
        std::snprintf(line, sizeof line,
                      "{\"id\": %d, \"StrokeRate\": %.1f, \"PumpDiameter\": %s}\n", i,
                      6.0 + i * 0.1,
                      i % 3 == 0   ? "1.25"
                      : i % 3 == 1 ? "1.5"
                                   : "1.75");
        text += line;
    }
    return text;
}

TEST(ZelkCliExplore, ParallelAndSerialOutputsAreByteIdentical) {
    const std::string batch = writeFile("zelk_explore_mixed.jsonl", mixedBatch());
    for (const char* scalars : {"", " --scalars"}) {
        const ProgramRun serial = runCli("calculate --cases " + batch + " --jobs 1" + scalars);
        const ProgramRun parallel = runCli("calculate --cases " + batch + " --jobs 4" + scalars);
        EXPECT_EQ(serial.status, 3) << serial.err;  // some cases refused
        EXPECT_EQ(parallel.status, 3) << parallel.err;
        ASSERT_EQ(linesOf(serial.out).size(), 300u);
        EXPECT_TRUE(serial.out == parallel.out) << "differs with" << scalars;
    }
    // The lines keep their order and say which were refused.
    const std::vector<std::string> lines =
        linesOf(runCli("calculate --cases " + batch + " --scalars").out);
    int refused = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json line = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(line["id"], static_cast<int>(i));
        refused += line.contains("error") ? 1 : 0;
        EXPECT_EQ(line.contains("PolishedRodLoadCurve"), false);
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 300);

    const std::string sweep = "sweep --vary StrokeRate=6:30:0.5 --vary PumpDiameter=1.25,1.5,2";
    for (const char* format : {" --csv", " --jsonl"}) {
        const ProgramRun serial = runCli(sweep + format + " --jobs 1");
        const ProgramRun parallel = runCli(sweep + format + " --jobs 3");
        EXPECT_EQ(serial.status, 3) << serial.err;
        EXPECT_TRUE(serial.out == parallel.out) << "sweep differs with" << format;
        EXPECT_EQ(linesOf(serial.out).size(), std::string(format) == " --csv" ? 148u : 147u);
    }
}

TEST(ZelkCliExplore, SweepRowsHoldTheEnginesFigures) {
    const ProgramRun csv = runCli(
        "sweep --vary StrokeRate=8,30 --vary PumpDiameter=1.5 --unit 320-213-100 --motor 20");
    ASSERT_EQ(csv.status, 3) << csv.err;
    const std::vector<std::string> lines = linesOf(csv.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("StrokeRate,PumpDiameter,status,code,over,", 0), 0u) << lines[0];
    ZelkEngine::CalculationCase c;
    c.Inputs.StrokeRate = 8.0;
    c.Inputs.PumpDiameter = 1.5;
    ZelkEngine::Calculate(c);
    std::vector<std::string> cells;
    std::istringstream split(lines[1]);
    for (std::string cell; std::getline(split, cell, ',');) {
        cells.push_back(cell);
    }
    ASSERT_GE(cells.size(), 20u);
    EXPECT_EQ(cells[0], "8");
    EXPECT_EQ(cells[2], "pass");
    // The results as the shortest text that reads back to the engine's number.
    EXPECT_EQ(std::stod(cells[8]), c.Results.PPRL);
    EXPECT_EQ(std::stod(cells[11]), c.Results.PolishedRodPower);
    // Percent of 320,000 in-lb for the gearbox, of 21,300 lb for the structure.
    EXPECT_DOUBLE_EQ(std::stod(cells[18]), c.Results.PeakTorque / 320000.0 * 100.0);
    EXPECT_DOUBLE_EQ(std::stod(cells[19]), c.Results.PPRL / 21300.0 * 100.0);
    EXPECT_NE(lines[2].find(",fail,9,"), std::string::npos) << lines[2];

    const ProgramRun json = runCli("sweep --vary StrokeRate=8 --vary PumpDiameter=1.5 --jsonl");
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json row = nlohmann::json::parse(json.out);
    EXPECT_EQ(row["values"], (nlohmann::json{{"StrokeRate", 8.0}, {"PumpDiameter", 1.5}}));
    EXPECT_EQ(row["status"], "pass");
    EXPECT_EQ(row["results"]["PPRL"].get<double>(), c.Results.PPRL);
    EXPECT_EQ(row["case"]["PumpDiameter"], 1.5);
}

TEST(ZelkCliExplore, ATenThousandCaseSweepHoldsItsMemoryFlat) {
    // 100 stroke rates x 10 plungers, then x 100 plungers: ten times the cases, the same memory.
    const std::string rates = "sweep --vary StrokeRate=6:9.96:0.04 ";
    const ProgramRun small = runCli(rates + "--vary PumpDiameter=1.25:1.295:0.005 --jsonl");
    const ProgramRun large = runCli(rates + "--vary PumpDiameter=1.25:1.745:0.005 --jsonl");
    ASSERT_EQ(small.status, 0) << small.err;
    ASSERT_EQ(large.status, 0) << large.err;
    ASSERT_EQ(linesOf(small.out).size(), 1000u);
    ASSERT_EQ(linesOf(large.out).size(), 10000u);
    // The output of the large sweep is about 20 MB; the program holds a few blocks of it.
    EXPECT_GT(large.out.size(), 10'000'000u);
    EXPECT_LT(large.peakKilobytes - small.peakKilobytes, 3 * 1024)
        << small.peakKilobytes << " KB against " << large.peakKilobytes << " KB";
}

TEST(ZelkCliExplore, OptimizerIsReproducibleAndItsDesignsCalculateAgain) {
    const std::string search =
        "optimize --target-rate 171 --vary PumpDiameter=1.5,1.75,2 --vary RodNumber=76,86 "
        "--vary StrokeLength=64:100:1 --unit 320-213-100 --motor 20 --top 5 --jsonl";
    const ProgramRun one = runCli(search + " --jobs 1");
    const ProgramRun two = runCli(search + " --jobs 2");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_TRUE(one.out == two.out);
    EXPECT_NE(one.err.find("designs tried"), std::string::npos) << one.err;
    const std::vector<std::string> lines = linesOf(one.out);
    ASSERT_EQ(lines.size(), 5u);
    double previous = 0.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json design = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(design["rank"], i + 1);
        const double power = design["results"]["PolishedRodPower"];
        EXPECT_GE(power, previous);
        previous = power;
        for (const char* rating : {"rod-loading", "gearbox", "structure", "motor"}) {
            EXPECT_LE(design["ratings"][rating].get<double>(), 100.0) << rating;
        }
        // The case, calculated plainly, gives the same results to the last digit.
        const std::string casePath = writeFile("zelk_explore_ranked.json", design["case"].dump());
        const ProgramRun again = runCli("calculate --case " + casePath + " --json --scalars");
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(nlohmann::json::parse(again.out), design["results"]) << lines[i];
    }
}

TEST(ZelkCliExplore, DefaultOptimizerReportsWhatItTried) {
    const ProgramRun run = runCli("optimize --target-rate 171");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("on a 320-173-100 unit"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("designs tried"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("PumpDiameter  RodNumber  StrokeLength"), std::string::npos) << run.out;
    // Nothing meets a target the well cannot give within the limits.
    const ProgramRun none = runCli(
        "optimize --target-rate 5000 --vary PumpDiameter=1.5 "
        "--vary StrokeLength=90:100:5 --unit 320-213-100 --motor 20");
    EXPECT_EQ(none.status, 3) << none.out << none.err;
    EXPECT_NE(none.out.find("No design met every limit."), std::string::npos) << none.out;
}

TEST(ZelkCliExplore, BatchFromTheStandardInputStopsAtAMalformedLine) {
    const ProgramRun good = runCli("calculate --cases - --scalars", "{\"id\": 1}\n\n{\"id\": 2}\n");
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(linesOf(good.out).size(), 2u);
    const ProgramRun bad =
        runCli("calculate --cases - --scalars --jobs 2",
               "{\"id\": 1}\n{\"id\": 2}\n{\"id\": 3, \"Depth\": \"deep\"}\n{}\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(linesOf(bad.out).size(), 2u);
    EXPECT_NE(bad.err.find("standard input:3: key \"Depth\": expected a number"), std::string::npos)
        << bad.err;
}

TEST(ZelkCliExplore, UsageErrorsNameWhatIsWrong) {
    const struct {
        const char* arguments;
        const char* said;
    } rows[] = {
        {"sweep --vary Speed=5", "unknown key \"Speed\""},
        {"sweep --vary StrokeRate=6:5:1", "FROM <= TO"},
        {"sweep --unit 320-213", "GEARBOX-STRUCTURE-STROKE"},
        {"sweep --max torque=90", "--max expects"},
        {"sweep --vary StrokeRate=6 --vary StrokeRate=7", "varied twice"},
        {"sweep --set StrokeRate=40", "cannot be calculated (code 9"},
        {"optimize", "--target-rate"},
        {"optimize --target-rate 171 --vary StrokeRate=6:9:1", "found from the target rate"},
    };
    for (const auto& row : rows) {
        const ProgramRun run = runCli(row.arguments);
        EXPECT_EQ(run.status, 2) << row.arguments;
        EXPECT_NE(run.err.find(row.said), std::string::npos) << row.arguments << ": " << run.err;
        EXPECT_TRUE(run.out.empty() || run.out.find('\n') == run.out.size() - 1) << run.out;
    }
}

TEST(ZelkCliExplore, GridCheckInTheReportsAndTheBatch) {
    const ProgramRun text = runCli("calculate");
    EXPECT_NE(text.out.find("Warning: The grid is coarse for this design"), std::string::npos)
        << text.out;
    EXPECT_EQ(runCli("calculate --no-grid-check").out.find("grid is coarse"), std::string::npos);
    const nlohmann::json json = nlohmann::json::parse(runCli("calculate --json --scalars").out);
    ASSERT_EQ(json["warnings"].size(), 1u);
    const nlohmann::json& coarse = json["warnings"][0];
    EXPECT_EQ(coarse["key"], "CoarseGrid");
    // The accurate grid as the case keys that set it, in the engine's units (ft).
    EXPECT_EQ(coarse["grid"],
              nlohmann::json::parse(R"({"dXMax": 250.0, "MinElements": 16, "NTimeSteps": 1200})"));
    // Each difference is that of the chosen grid's figure from the finer grid's.
    const nlohmann::json fine =
        nlohmann::json::parse(runCli("calculate --json --scalars --no-grid-check --set dXMax=250 "
                                     "--set MinElements=16 --set NTimeSteps=1200")
                                  .out);
    for (const char* name : {"PPRL", "MPRL", "PeakTorque", "PumpStroke", "PolishedRodPower"}) {
        SCOPED_TRACE(name);
        const double chosen = json[name].get<double>();
        const double finer = fine[name].get<double>();
        EXPECT_NEAR(coarse["differencesPercent"][name].get<double>(),
                    std::fabs(chosen - finer) / std::fabs(finer) * 100.0, 1e-9);
    }
    // The text names the grid in the display units: 250 ft is 76.2 m, shown to the metre.
    EXPECT_NE(runCli("calculate --units si")
                  .out.find("A grid of dX maximum 76 m, 16 minimum "
                            "elements and 1200 time steps"),
              std::string::npos);
    // A batch checks its grids only when asked.
    const std::string batch = writeFile("zelk_explore_grid.jsonl", "{}\n{\"dXMax\": 100}\n");
    EXPECT_EQ(runCli("calculate --scalars --cases " + batch).out.find("CoarseGrid"),
              std::string::npos);
    const std::vector<std::string> checked =
        linesOf(runCli("calculate --scalars --grid-check --cases " + batch).out);
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_NE(checked[0].find("CoarseGrid"), std::string::npos);
}

// A design file's sweep types each varied value into the design, as the window does: with the
// slippage calculator linked, the pump efficiency follows the plunger, and the case gives what
// the design file with that plunger gives (not what --set, which sets the engine's key alone,
// gives).
TEST(ZelkCliExplore, ADesignFileSweepFollowsItsCalculatorLinks) {
    const std::string design = slurp(ZELK_TEST_DATA_DIR "/design/oilfield.zlk");
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = design;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const std::string linked = edited("UseSlippageCalculator:0", "UseSlippageCalculator:1");
    const std::string linkedPath = writeFile("linked.zlk", linked);
    std::string wider = linked;
    wider.replace(wider.find("PumpDiameter:1.500000"), 21, "PumpDiameter:1.750000");
    const std::string widerPath = writeFile("linked_wider.zlk", wider);

    const ProgramRun sweep = runCli("sweep " + linkedPath +
                                    " --vary PumpDiameter=1.75 --jsonl --unit 320-213-100 "
                                    "--motor 30 --no-grid-check");
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const nlohmann::json row = nlohmann::json::parse(sweep.out);
    const nlohmann::json file = nlohmann::json::parse(
        runCli("calculate " + widerPath + " --json --scalars --no-grid-check").out);
    const nlohmann::json engineKeyOnly =
        nlohmann::json::parse(runCli("calculate " + linkedPath +
                                     " --json --scalars --no-grid-check --set PumpDiameter=1.75")
                                  .out);
    EXPECT_EQ(row["results"]["ProductionRate"], file["ProductionRate"]);
    EXPECT_EQ(row["results"]["PPRL"], file["PPRL"]);
    EXPECT_NE(row["results"]["ProductionRate"], engineKeyOnly["ProductionRate"]);
}

}  // namespace
