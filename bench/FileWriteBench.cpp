// What durable facts-file writes cost: the safe writer with and without flushing to the disk,
// against the floor of a bare program doing temporary file, flush and rename itself.

#include "BareSafeWrite.h"
#include "runtime/FileWrite.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// About what a consultation writes to Facts.cnf: eight facts.
std::string FactsText() {
    std::string text;
    for (int i = 0; i < 8; ++i) {
        text += "Attribute" + std::to_string(i) + "$" + std::to_string(i % 3 + 1) +
                " $100.000000$EndGame\n";
    }
    return text;
}

void BM_ReplaceFileText(benchmark::State& state, FileSync sync) {
    TempFolder folder;
    const std::string path = folder.File("Facts.cnf");
    const std::string text = FactsText();
    for (auto _ : state) {
        if (!ReplaceFileText(path, text, sync)) {
            state.SkipWithError("write failed");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_ReplaceFileText, flushed, FileSync::ToDisk)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ReplaceFileText, unflushed, FileSync::None)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The least a durable replacement takes: a named temporary file, its flush and the rename.
void BM_BareTemporaryFlushRename(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.File("Facts.cnf");
    const std::string text = FactsText();
    for (auto _ : state) {
        if (!BareSafeWrite(path, text)) {
            state.SkipWithError("write failed");
            break;
        }
    }
}
BENCHMARK(BM_BareTemporaryFlushRename)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
