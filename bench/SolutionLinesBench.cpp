// How long the solution lines take for a goal with many values, most of them one repeated
// value, as a data file of identical goal facts gives.

#include "app/SolutionLines.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A goal holding `count` entries of "Safe" with CNFs cycling through 90, 80, ... 10.
CGoalVariable RepeatedGoal(std::size_t count) {
    CGoalVariable goal;
    goal.SetName("Game");
    for (std::size_t i = 0; i < count; ++i) {
        goal.AddValues({"Safe"}, static_cast<double>(90 - 10 * static_cast<int>(i % 9)));
    }
    return goal;
}

void BM_SolutionLinesOfRepeatedValues(benchmark::State& state) {
    const std::vector<CGoalVariable> goals{RepeatedGoal(static_cast<std::size_t>(state.range(0)))};
    for (auto _ : state) {
        std::vector<std::string> lines;
        std::string status;
        benchmark::DoNotOptimize(FormatSolutionLines(goals, lines, status));
        benchmark::DoNotOptimize(lines);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SolutionLinesOfRepeatedValues)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
