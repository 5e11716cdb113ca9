// How long the rule cluster's evaluation takes and how many allocations it makes.

#include "AllocationCounter.h"
#include "Positions.h"
#include "knowledge/RuleCluster.h"
#include "runtime/RuntimeState.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// One pass's cluster, built, evaluated and dropped, on the facts of each position in turn,
// then the conclusion's fact and the trail it recorded undone.
void EvaluateInTurn(benchmark::State& state, std::vector<FactTable> positions) {
    ResetRuntimeState();
    g_bAcquirePass = false;
    std::size_t next = 0;
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        FactTable& facts = positions[next];
        g_facts.swap(facts);
        {
            CRuleCluster cluster;
            std::vector<CGoalVariable> result = cluster.Evaluate();
            benchmark::DoNotOptimize(result);
        }
        g_facts.pop_back();
        g_explanation.clear();
        g_facts.swap(facts);
        next = next + 1 == positions.size() ? 0 : next + 1;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
    ResetRuntimeState();
}

// Every one of the 648 positions in turn, on facts that answer every attribute.
void BM_EvaluateAllPositions(benchmark::State& state) {
    std::vector<FactTable> positions;
    for (int c = 0; c < kPositionCount; ++c) {
        positions.push_back(PositionFacts(c));
    }
    EvaluateInTurn(state, std::move(positions));
}
BENCHMARK(BM_EvaluateAllPositions);

// One position, again and again.
void BM_EvaluatePosition(benchmark::State& state, int position) {
    EvaluateInTurn(state, {PositionFacts(position)});
}
BENCHMARK_CAPTURE(BM_EvaluatePosition, Lost, kLostPosition);
BENCHMARK_CAPTURE(BM_EvaluatePosition, Safe, kSafePosition);

} // namespace
