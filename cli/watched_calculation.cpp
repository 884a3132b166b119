#include "cli/watched_calculation.h"

#include "engine/calculation_driver.h"
#include "engine/calculation_progress.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ostream>
#include <unistd.h>

namespace cli {

namespace {

std::atomic<int> g_calculating{0};  // calculations under way, on any thread
volatile std::sig_atomic_t g_interrupted = 0;
std::atomic<bool> g_interruptFlag{false};  // the same, for the batch runners' workers
static_assert(std::atomic<bool>::is_always_lock_free, "set in a signal handler");

extern "C" void onInterrupt(int) {
    if (g_calculating.load() == 0 || g_interrupted != 0) {
        std::signal(SIGINT, SIG_DFL);
        std::raise(SIGINT);
        return;
    }
    g_interrupted = 1;
    g_interruptFlag.store(true);
}

}  // namespace

CalculatingSpan::CalculatingSpan() {
    ++g_calculating;
}

CalculatingSpan::~CalculatingSpan() {
    --g_calculating;
}

bool Interrupted() {
    return g_interrupted != 0;
}

const std::atomic<bool>* InterruptFlag() {
    return &g_interruptFlag;
}

void CalculateInterruptibly(ZelkEngine::CalculationCase& calculationCase) {
    CalculatingSpan span;
    ZelkEngine::Calculate(calculationCase,
                          [](const ZelkEngine::CalculationProgress&) { return !Interrupted(); });
}

void InstallInterruptHandler() {
    // A program started with interrupts ignored (in the background, under nohup) keeps them so.
    struct sigaction previous {};
    if (sigaction(SIGINT, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

void CalculateWatched(ZelkEngine::CalculationCase& calculationCase, std::ostream& err) {
    using Clock = std::chrono::steady_clock;
    const bool show =
        ZelkEngine::EstimateWork(calculationCase).ElementSteps() > kProgressElementSteps;
    // On a terminal the line is rewritten in place; elsewhere each report is a line of its own.
    const bool terminal = ::isatty(STDERR_FILENO) != 0;
    Clock::time_point nextReport = Clock::now();
    int shown = -1;
    const auto progress = [&](const ZelkEngine::CalculationProgress& p) {
        if (g_interrupted != 0) {
            return false;
        }
        if (show && Clock::now() >= nextReport) {
            const int percent =
                p.estimated > 0.0 ? static_cast<int>(100.0 * p.done / p.estimated) : 0;
            if (percent != shown) {
                char line[64];
                std::snprintf(line, sizeof line, "zelk-cli: calculating, %d %% done", percent);
                err << (terminal ? "\r" : "") << line << (terminal ? "" : "\n") << std::flush;
                shown = percent;
            }
            nextReport = Clock::now() + std::chrono::milliseconds(terminal ? 250 : 1000);
        }
        return true;
    };
    CalculatingSpan span;
    try {
        ZelkEngine::Calculate(calculationCase, progress);
    } catch (...) {
        if (show && terminal && shown >= 0) {
            err << '\n';
        }
        throw;
    }
    if (show && terminal && shown >= 0) {
        err << "\rzelk-cli: calculating, 100 % done\n" << std::flush;
    }
}

design::CalculationOutcome CalculateDesignWatched(const ZelkEngine::DesignCase& design,
                                                  const base::ZelkOptions& options,
                                                  std::ostream& err) {
    design::CalculationRequest run;
    run.m_design = design;
    run.m_options = options;
    run.m_engine = [&err](ZelkEngine::CalculationCase& c) { CalculateWatched(c, err); };
    return design::CalculateDesign(run);
}

}  // namespace cli
