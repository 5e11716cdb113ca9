// How long the rule cluster's evaluation and whole consultations take.

#include "knowledge/InferenceEngine.h"
#include "knowledge/RuleCluster.h"
#include "runtime/FactsFile.h"
#include "runtime/RuntimeState.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::array<const char*, 7> kNames = {"King2Knight", "King2Rook",  "Knight2WKing", "KRKInLine",
                                           "Rook2WKing",  "RookOnKing", "RookOnKnight"};

// The facts of one of the 648 positions (combination in attribute order, mixed radix
// 3, 3, 3, 2, 3, 2, 2), as merged from a facts file.
FactTable PositionFacts(int combination) {
    const std::array<int, 7> radix = {3, 3, 3, 2, 3, 2, 2};
    std::array<int, 7> labels{};
    for (std::size_t a = radix.size(); a-- > 0;) {
        labels[a] = combination % radix[a];
        combination /= radix[a];
    }
    FactTable facts;
    for (std::size_t a = 0; a < kNames.size(); ++a) {
        const std::string value =
            radix[a] == 2 ? (labels[a] ? "TRUE" : "FALSE") : std::to_string(labels[a] + 1);
        facts.push_back({kNames[a], value, "100", "EndGame", " from the Fact File"});
    }
    return facts;
}

// One pass's cluster, built, evaluated and dropped, on facts that answer every attribute; every
// one of the 648 positions in turn.
void BM_EvaluateAllPositions(benchmark::State& state) {
    ResetRuntimeState();
    g_bAcquirePass = false;
    std::vector<FactTable> positions;
    for (int c = 0; c < 648; ++c) {
        positions.push_back(PositionFacts(c));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        FactTable& facts = positions[next];
        g_facts.swap(facts);
        {
            CRuleCluster cluster;
            std::vector<CGoalVariable> result = cluster.Evaluate();
            benchmark::DoNotOptimize(result);
        }
        // Undo what the evaluation recorded: the conclusion's fact and the trail.
        g_facts.pop_back();
        g_explanation.clear();
        g_facts.swap(facts);
        next = next + 1 == positions.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    ResetRuntimeState();
}
BENCHMARK(BM_EvaluateAllPositions);

// One consultation settled by the facts-only pass, writing Facts.cnf and Explanation.dat.
void BM_FactsOnlyConsultation(benchmark::State& state) {
    ResetRuntimeState();
    TempFolder folder;
    const FactTable facts = PositionFacts(544); // a lost position
    for (auto _ : state) {
        g_facts = facts;
        CInferenceEngine engine;
        engine.SetWorkDir(folder.Path().string());
        std::vector<CGoalVariable> result = engine.Run();
        benchmark::DoNotOptimize(result);
    }
    ResetRuntimeState();
}
BENCHMARK(BM_FactsOnlyConsultation)->Unit(benchmark::kMicrosecond);

// Writes a facts file of n rows: the seven answers of a lost position, then facts of other
// clusters.
void WriteFactsFile(const std::string& path, std::int64_t rows) {
    std::ofstream out(path, std::ios::binary);
    for (const FactRow& row : PositionFacts(544)) {
        out << row[0] << '$' << row[1] << '$' << row[2] << '$' << row[3] << '\n';
    }
    for (std::int64_t i = 7; i < rows; ++i) {
        out << "Fact" << i << "$value" << i << "$100.000000$Other" << i % 10 << '\n';
    }
}

// A facts file of n rows merged into the facts table, then one consultation over it.
void BM_MergeAndConsult(benchmark::State& state) {
    ResetRuntimeState();
    TempFolder folder;
    const std::string path = folder.File("mine.cnf");
    WriteFactsFile(path, state.range(0));
    for (auto _ : state) {
        g_facts.clear();
        g_explanation.clear();
        CInferenceEngine engine;
        engine.SetWorkDir(folder.Path().string());
        engine.SetFactsPath(path + ".out");
        MergeFactsFromFile(path);
        std::vector<CGoalVariable> result = engine.Run();
        benchmark::DoNotOptimize(result);
    }
    state.SetComplexityN(state.range(0));
    ResetRuntimeState();
}
BENCHMARK(BM_MergeAndConsult)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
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
    state.SetComplexityN(state.range(0));
    ResetRuntimeState();
}
BENCHMARK(BM_MergeIntoFullTable)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
