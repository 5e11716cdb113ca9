// Reading one long line: the time per byte stays flat as the line grows, since every read
// searches only the bytes it brought.

#include "runtime/FileRead.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void BM_ReadLongLine(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0)) << 20;
    const TempFolder folder;
    const std::string path = folder.Write("Facts.cnf", std::string(length, 'x') + "\n");
    for (auto _ : state) {
        std::size_t read = 0;
        ForEachFileLine(path, [&](std::string_view line) { read += line.size(); });
        benchmark::DoNotOptimize(read);
    }
    const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(length);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["time_per_byte"] =
        benchmark::Counter(bytes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadLongLine)->Arg(1)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond);

} // namespace
