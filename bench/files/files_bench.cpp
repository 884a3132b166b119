// Speed of the design file and dynamometer card readers and writer. Targets: opening and
// saving a design that holds 200 tubing anchor depths under 1 ms each, reading a 10,000-point
// card under 5 ms; the legacy reader's time and memory in proportion to its file, whatever
// the file holds.
#include "base/zelk_options.h"
#include "engine/design_case.h"
#include "files/design_file.h"
#include "files/dyn_file_reader.h"
#include "files/zelk_parser_dot_net.h"

#include <atomic>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

// Heap bytes in use and their peak, counted while a benchmark asks for it.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long long> g_inUse{0};
std::atomic<long long> g_peak{0};

void* countedAllocation(std::size_t size) {
    // The size goes in front of the block so that the release knows it.
    void* block = std::malloc(size + sizeof(std::max_align_t));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *static_cast<std::size_t*>(block) = size;
    if (g_counting.load(std::memory_order_relaxed)) {
        const long long now = g_inUse += static_cast<long long>(size);
        long long peak = g_peak.load();
        while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
        }
    }
    return static_cast<char*>(block) + sizeof(std::max_align_t);
}

void countedRelease(void* pointer) {
    if (pointer == nullptr) {
        return;
    }
    void* block = static_cast<char*>(pointer) - sizeof(std::max_align_t);
    if (g_counting.load(std::memory_order_relaxed)) {
        g_inUse -= static_cast<long long>(*static_cast<std::size_t*>(block));
    }
    std::free(block);
}
}  // namespace

void* operator new(std::size_t size) {
    return countedAllocation(size);
}
void* operator new[](std::size_t size) {
    return countedAllocation(size);
}
void operator delete(void* pointer) noexcept {
    countedRelease(pointer);
}
void operator delete[](void* pointer) noexcept {
    countedRelease(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    countedRelease(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    countedRelease(pointer);
}

namespace {

namespace fs = std::filesystem;

ZelkEngine::DesignCase designWithAnchorDepths() {
    ZelkEngine::DesignCase design;
    design.m_title = "Benchmark well with two hundred tubing anchor depths";
    // The calculator's fixed inputs, then its depth list.
    for (int i = 0; i < 31; ++i) {
        design.m_tubingAnchorCatcherState.push_back(10.0 + i);
    }
    for (int i = 0; i < 200; ++i) {
        design.m_tubingAnchorCatcherState.push_back(100.0 + 25.0 * i);
    }
    return design;
}

fs::path scratchPath(const char* name) {
    return fs::temp_directory_path() /
           (std::string("zelk-bench-") + std::to_string(::getpid()) + "-" + name);
}

void BM_SaveDesign(benchmark::State& state) {
    const ZelkEngine::DesignCase design = designWithAnchorDepths();
    const base::ZelkOptions options;
    const std::string path = scratchPath("save.zlk").string();
    for (auto _ : state) {
        const files::SaveResult result = files::SaveDesignFile(path, design, options);
        if (!result.ok) {
            state.SkipWithError(result.message.c_str());
            break;
        }
    }
    fs::remove(path);
}
BENCHMARK(BM_SaveDesign)->Unit(benchmark::kMicrosecond);

void BM_OpenDesign(benchmark::State& state) {
    const std::string path = scratchPath("open.zlk").string();
    files::SaveDesignFile(path, designWithAnchorDepths(), base::ZelkOptions());
    for (auto _ : state) {
        ZelkEngine::DesignCase design;
        base::ZelkOptions options;
        const files::OpenResult result = files::OpenDesignFile(path, design, options);
        if (!result.ok() || design.m_tubingAnchorCatcherState.size() != 231) {
            state.SkipWithError("the design did not read back");
            break;
        }
        benchmark::DoNotOptimize(design);
    }
    fs::remove(path);
}
BENCHMARK(BM_OpenDesign)->Unit(benchmark::kMicrosecond);

void BM_ReadCard(benchmark::State& state) {
    const auto points = static_cast<int>(state.range(0));
    const std::string path = scratchPath("card.dyn").string();
    {
        std::ofstream out(path);
        out << points << "\r\n";
        for (int i = 0; i < points; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "%.2f, %.1f\r\n", 100.0 * i / points,
                          5000.0 + (i % 97) * 31.5);
            out << line;
        }
        out << "0\r\n8\r\n100\r\n7200\r\n3100\r\n";
    }
    for (auto _ : state) {
        const auto file = files::readDynFile(path);
        if (!file || static_cast<int>(file->card.positions.size()) != points) {
            state.SkipWithError("the card did not read back");
            break;
        }
        benchmark::DoNotOptimize(file->card.polishedRodPower);
    }
    fs::remove(path);
}
BENCHMARK(BM_ReadCard)->Arg(10000)->Unit(benchmark::kMicrosecond);

void appendInt32(std::string& out, std::int32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFFu));
    }
}

void appendText(std::string& out, const std::string& text) {
    // Seven-bit length groups, low bits first.
    for (std::size_t length = text.size();; length >>= 7) {
        const auto low = static_cast<char>(length & 0x7Fu);
        if (length < 0x80) {
            out.push_back(low);
            break;
        }
        out.push_back(static_cast<char>(low | 0x80));
    }
    out += text;
}

std::string streamStart() {
    std::string out(1, '\x00');  // stream header
    for (std::int32_t value : {1, -1, 1, 0}) {
        appendInt32(out, value);
    }
    out.push_back('\x0c');  // library
    appendInt32(out, 2);
    appendText(out, "Lib");
    return out;
}

// The two streams that made the old reader quadratic, built to about `size` bytes. Layout reuse:
// one class of many members that read no bytes, then records of nine bytes each that reuse its
// layout (the old reader copied the layout for each). String references: a long string, then
// objects whose one member refers to it (the old reader copied the string for each).
std::string craftedLegacyStream(bool layoutReuse, std::size_t size) {
    std::string out = streamStart();
    if (layoutReuse) {
        const auto members = static_cast<std::int32_t>(size / 8);
        const auto records = static_cast<std::int32_t>(size / 18);
        out.push_back('\x05');
        appendInt32(out, 1);
        appendText(out, "C");
        appendInt32(out, members);
        for (std::int32_t i = 0; i < members; ++i) {
            appendText(out, "m");
        }
        out.append(static_cast<std::size_t>(members), '\x00');  // primitive
        out.append(static_cast<std::size_t>(members), '\x11');  // of the null type
        appendInt32(out, 2);
        for (std::int32_t j = 0; j < records; ++j) {
            out.push_back('\x01');
            appendInt32(out, 100 + j);
            appendInt32(out, 1);
        }
    } else {
        const std::size_t length = size / 2;
        const auto records = static_cast<std::int32_t>(size / 2 / 14);
        out.push_back('\x06');
        appendInt32(out, 7);
        appendText(out, std::string(length, 'x'));
        out.push_back('\x05');
        appendInt32(out, 1);
        appendText(out, "ZelkEngine.ZelkInputs");
        appendInt32(out, 1);
        appendText(out, "Title");
        out.push_back('\x01');  // a string member
        appendInt32(out, 2);
        out.push_back('\x09');  // refers to the string
        appendInt32(out, 7);
        for (std::int32_t j = 0; j < records; ++j) {
            out.push_back('\x01');
            appendInt32(out, 100 + j);
            appendInt32(out, 1);
            out.push_back('\x09');
            appendInt32(out, 7);
        }
    }
    out.push_back('\x0b');
    return out;
}

// Time per byte and peak heap per byte stay flat as the crafted file grows.
void BM_OpenCraftedLegacy(benchmark::State& state) {
    const std::string bytes =
        craftedLegacyStream(state.range(0) == 0, static_cast<std::size_t>(state.range(1)));
    long long peak = 0;
    for (auto _ : state) {
        std::istringstream in(bytes);
        ZelkEngine::DesignCase design;
        base::ZelkOptions options;
        g_inUse = 0;
        g_peak = 0;
        g_counting = true;
        benchmark::DoNotOptimize(files::CZelkParserDotNet().Parse(in, design, options));
        g_counting = false;
        peak = std::max(peak, g_peak.load());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["file_KB"] = static_cast<double>(bytes.size()) / 1024.0;
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["heap_per_file_byte"] =
        static_cast<double>(peak) / static_cast<double>(bytes.size());
}
BENCHMARK(BM_OpenCraftedLegacy)
    ->ArgNames({"reused_string", "size"})
    ->ArgsProduct({{0, 1}, {16 << 10, 136 << 10, 1000 << 10}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
