// Whole consultations: one settled by the facts-only pass, against the floor of a bare program
// doing the same two safe writes; and a facts file of many rows merged, then consulted, against
// the floor of a bare program reading the file and writing its bytes back.

#include "BareSafeWrite.h"
#include "LargeFactsFile.h"
#include "Positions.h"
#include "knowledge/InferenceEngine.h"
#include "runtime/FactsFile.h"
#include "runtime/RuntimeState.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One consultation settled by the facts-only pass, writing Facts.cnf and Explanation.dat.
void BM_FactsOnlyConsultation(benchmark::State& state, int position) {
    ResetRuntimeState();
    TempFolder folder;
    const FactTable facts = PositionFacts(position);
    for (auto _ : state) {
        g_facts = facts;
        CInferenceEngine engine;
        engine.SetWorkDir(folder.Path().string());
        std::vector<CGoalVariable> result = engine.Run();
        benchmark::DoNotOptimize(result);
    }
    ResetRuntimeState();
}
BENCHMARK_CAPTURE(BM_FactsOnlyConsultation, Lost, kLostPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FactsOnlyConsultation, Safe, kSafePosition)->Unit(benchmark::kMicrosecond);

// Whether the floor flushes the folder: the durable form flushes it once after both renames, as
// a consultation does.
enum class FolderFlush { No, OnceAfterBoth };

// The floor of the facts-only consultation: the same two files with the same bytes, written by
// a bare program that decides nothing.
void BM_BareTwoSafeWrites(benchmark::State& state, FolderFlush flush) {
    ResetRuntimeState();
    TempFolder folder;
    g_facts = PositionFacts(kSafePosition);
    CInferenceEngine engine;
    engine.SetWorkDir(folder.Path().string());
    engine.Run();
    const std::string facts = ReadBytes(folder.File("Facts.cnf"));
    const std::string explanation = ReadBytes(folder.File("Explanation.dat"));
    ResetRuntimeState();
    const std::string factsPath = folder.File("Facts.cnf");
    const std::string explanationPath = folder.File("Explanation.dat");
    for (auto _ : state) {
        const bool written =
            flush == FolderFlush::No
                ? BareSafeWrite(factsPath, facts) && BareSafeWrite(explanationPath, explanation)
                : BareTwoDurableWrites(factsPath, facts, explanationPath, explanation);
        if (!written) {
            state.SkipWithError("write failed");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_BareTwoSafeWrites, Plain, FolderFlush::No)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareTwoSafeWrites, Durable, FolderFlush::OnceAfterBoth)
    ->Unit(benchmark::kMicrosecond);

// The figures a person compares for a merge: rows per second, the file's size and the
// process's peak resident size so far (run one size alone to see its own peak).
void ReportMerge(benchmark::State& state, const std::string& path) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
    constexpr double kMegabyte = 1024.0 * 1024.0;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / kMegabyte;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) * 1024.0 / kMegabyte;
}

// Untimed before each round of a merge or its floor: the last round's tables go and the memory
// they freed is handed back to the system, so that every round, of either, starts as a fresh
// process does, with none of its memory mapped yet. Otherwise whichever runs later reuses the
// pages the other left mapped, and the pair's ratio tells their order rather than their work.
void StartRoundUnmapped(benchmark::State& state) {
    state.PauseTiming();
    g_facts.clear();
    g_explanation.clear();
    malloc_trim(0);
    state.ResumeTiming();
}

// A facts file of n rows merged into the facts table, then one consultation over it.
void BM_MergeAndConsult(benchmark::State& state) {
    ResetRuntimeState();
    TempFolder folder;
    const std::string path = folder.File("mine.cnf");
    WriteFactsFile(path, state.range(0));
    for (auto _ : state) {
        StartRoundUnmapped(state);
        if (!MergeAndConsult(path)) {
            state.SkipWithError("the consultation settled nothing");
            break;
        }
    }
    ReportMerge(state, path);
    ResetRuntimeState();
}
BENCHMARK(BM_MergeAndConsult)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The floor of the merge and consultation: the same file read whole, its lines found, and the
// same bytes written back durably by a bare program.
void BM_BareMergeFloor(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.File("mine.cnf");
    WriteFactsFile(path, state.range(0));
    for (auto _ : state) {
        StartRoundUnmapped(state);
        if (BareReadIndexRewrite(path, path + ".out") != state.range(0)) {
            state.SkipWithError("read or write failed");
            break;
        }
    }
    ReportMerge(state, path);
}
BENCHMARK(BM_BareMergeFloor)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The same file merged into a table that holds its rows already: every row is replaced.
void BM_MergeIntoFullTable(benchmark::State& state) {
    ResetRuntimeState();
    TempFolder folder;
    const std::string path = folder.File("mine.cnf");
    WriteFactsFile(path, state.range(0));
    MergeFactsFromFile(path);
    const FactTable full = g_facts;
    for (auto _ : state) {
        state.PauseTiming();
        g_facts = full;
        state.ResumeTiming();
        MergeFactsFromFile(path);
        benchmark::DoNotOptimize(g_facts.data());
    }
    ReportMerge(state, path);
    ResetRuntimeState();
}
BENCHMARK(BM_MergeIntoFullTable)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
