// Peak memory of a large merge and consultation, against its bare floor, each measured in a
// fresh child process (the merge probe) so that the figure holds neither this binary's own
// start-up memory nor what earlier benchmarks left behind. The time shown is the child's whole
// run; compare the counters.

#include "LargeFactsFile.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

struct ProbeFigures {
    double fileKilobytes = 0;
    long startPeak = 0;
    long peak = 0;
    long maxResident = 0;
    double peakPerFile = 0;
    double growthPerFile = 0;
};

// Runs the probe in the mode on the file; false when it failed or printed no figures.
bool RunProbe(const std::string& mode, const std::string& path, ProbeFigures& figures) {
    const std::string command =
        std::string("'") + KELVAROTH_MERGE_PROBE + "' " + mode + " '" + path + "'";
    FILE* child = ::popen(command.c_str(), "r");
    if (child == nullptr) {
        return false;
    }
    const int read =
        std::fscanf(child,
                    "file_kB=%lf start_peak_kB=%ld peak_kB=%ld maxrss_kB=%ld peak_per_file=%lf "
                    "growth_per_file=%lf",
                    &figures.fileKilobytes, &figures.startPeak, &figures.peak, &figures.maxResident,
                    &figures.peakPerFile, &figures.growthPerFile);
    return ::pclose(child) == 0 && read == 6;
}

void BM_MergePeakMemory(benchmark::State& state, const char* mode) {
    TempFolder folder;
    const std::string path = folder.File("mine.cnf");
    WriteFactsFile(path, state.range(0));
    ProbeFigures figures;
    for (auto _ : state) {
        if (!RunProbe(mode, path, figures)) {
            state.SkipWithError("the probe failed");
            break;
        }
    }
    constexpr double kMegabyte = 1024.0;
    state.counters["file_MB"] = figures.fileKilobytes / kMegabyte;
    state.counters["start_MB"] = static_cast<double>(figures.startPeak) / kMegabyte;
    state.counters["peak_MB"] = static_cast<double>(figures.peak) / kMegabyte;
    state.counters["peak_per_file"] = figures.peakPerFile;
    state.counters["growth_per_file"] = figures.growthPerFile;
}
BENCHMARK_CAPTURE(BM_MergePeakMemory, Merge, "merge")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MergePeakMemory, Floor, "floor")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
