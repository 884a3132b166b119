// Speed of the batch, the sweep runner on every core and the optimizer. Each figure that is a
// ratio is measured in one run, the two sides interleaved in every iteration, so that the load
// of a shared machine weighs on both alike.
#include "cli/calculate_runner.h"
#include "engine/calculation_driver.h"
#include "explore/equipment.h"
#include "explore/optimizer.h"
#include "explore/ordered_runner.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;
using ZelkEngine::CalculationCase;

constexpr int kCases = 20000;

// The batch's cases: the default design at 40 stroke rates from 6 to 9.9 SPM with three
// plungers, as a sweep of a well would try them.
CalculationCase caseOf(int i) {
    CalculationCase c;
    c.Inputs.StrokeRate = 6.0 + (i % 40) * 0.1;
    c.Inputs.PumpDiameter = (i % 3 == 0) ? 1.25 : (i % 3 == 1) ? 1.5 : 1.75;
    return c;
}

const std::string& batchFile() {
    static const std::string path = [] {
        const std::string name = "/tmp/zelk_explore_bench_" + std::to_string(::getpid()) + ".jsonl";
        std::ofstream file(name);
        for (int i = 0; i < kCases; ++i) {
            const CalculationCase c = caseOf(i);
            char line[128];
            std::snprintf(line, sizeof line,
                          "{\"id\":%d,\"StrokeRate\":%.1f,\"PumpDiameter\":%.2f}\n", i,
                          c.Inputs.StrokeRate, c.Inputs.PumpDiameter);
            file << line;
        }
        return name;
    }();
    return path;
}

// Counts what it is given and keeps nothing, as a fast pipe would take it.
class NullBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

double secondsOf(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void engineAlone() {
    for (int i = 0; i < kCases; ++i) {
        CalculationCase c = caseOf(i);
        ZelkEngine::Calculate(c);
        benchmark::DoNotOptimize(c.Results.PPRL);
    }
}

void batch(int jobs, bool scalars) {
    cli::CalculateRequest request;
    request.m_casesPath = batchFile();
    request.m_scalars = scalars;
    request.m_jobs = jobs;
    NullBuffer null;
    std::ostream out(&null);
    std::ostringstream err;
    if (cli::RunCalculate(request, out, err) != 0) {
        std::fprintf(stderr, "batch failed: %s\n", err.str().c_str());
    }
}

// `zelk-cli calculate --cases FILE --scalars --jobs 1` against the engine alone on the same
// cases: counters in microseconds per case and their ratio.
void BM_ScalarBatchAgainstTheEngine(benchmark::State& state) {
    double engine = 0.0;
    double scalarBatch = 0.0;
    for (auto _ : state) {
        engine += secondsOf(engineAlone);
        scalarBatch += secondsOf([] { batch(1, true); });
    }
    const double runs = static_cast<double>(state.iterations()) * kCases;
    state.counters["engine_us"] = engine / runs * 1e6;
    state.counters["batch_us"] = scalarBatch / runs * 1e6;
    state.counters["ratio"] = scalarBatch / engine;
}
BENCHMARK(BM_ScalarBatchAgainstTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime();

// The processor time of this process so far, every thread's, in seconds.
double processorSeconds() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The batch on one job against every core: throughput in cases per second and the share of
// cores x the one-job throughput reached. On a machine other programs load too, the wall-clock
// share also measures their load; `cpu_overhead` (processor time on every core over that on one
// job, 1.0 when the threads add no work) tells the runner's own cost apart.
void BM_BatchOnEveryCore(benchmark::State& state) {
    const int cores = explore::AvailableCores();
    double one = 0.0;
    double all = 0.0;
    double oneCpu = 0.0;
    double allCpu = 0.0;
    for (auto _ : state) {
        double cpu = processorSeconds();
        one += secondsOf([] { batch(1, true); });
        oneCpu += processorSeconds() - cpu;
        cpu = processorSeconds();
        all += secondsOf([cores] { batch(cores, true); });
        allCpu += processorSeconds() - cpu;
    }
    const double runs = static_cast<double>(state.iterations()) * kCases;
    state.counters["cores"] = cores;
    state.counters["one_job_per_s"] = runs / one;
    state.counters["all_cores_per_s"] = runs / all;
    state.counters["efficiency"] = (runs / all) / (cores * runs / one);
    state.counters["cpu_overhead"] = allCpu / oneCpu;
}
BENCHMARK(BM_BatchOnEveryCore)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole batch with its curves, one job: what the lines without --scalars cost.
void BM_CurveBatch(benchmark::State& state) {
    for (auto _ : state) {
        batch(1, false);
    }
    state.counters["us_per_case"] = benchmark::Counter(
        kCases, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CurveBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

// `zelk-cli optimize --target-rate 171` on the default design: the default space (plungers
// that fit the tubing, every API rod string, the stroke from half the unit's to all of it) on
// the unit and motor the design needs, on every core.
void BM_DefaultOptimizer(benchmark::State& state) {
    explore::OptimizeRequest request;
    request.m_fixed = [](CalculationCase& c) {
        c.Inputs.CalcSPMFromTargetRate = true;
        c.Inputs.TargetRate = 171.0;
    };
    CalculationCase base;
    request.m_fixed(base);
    ZelkEngine::Calculate(base);
    request.m_equipment = explore::EquipmentNeeded(base);
    request.m_space = explore::DefaultSearchSpace(base, request.m_equipment);
    request.m_jobs = static_cast<int>(state.range(0));
    explore::OptimizeResult result;
    for (auto _ : state) {
        result = explore::Optimize(request);
    }
    state.counters["tried"] = static_cast<double>(result.m_tried);
    state.counters["passed"] = static_cast<double>(result.m_passed);
}
BENCHMARK(BM_DefaultOptimizer)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(explore::AvailableCores())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
