// A fresh process that does one large merge (or its bare floor) and reports its own memory, so
// that the figure holds no benchmark harness, window toolkit or earlier run.
//
//   kelvaroth_merge_probe write ROWS FILE   writes a facts file of ROWS rows
//   kelvaroth_merge_probe merge FILE        merges FILE and consults, as Run with a fact file
//   kelvaroth_merge_probe floor FILE        reads FILE whole and writes its bytes back, bare
//
// merge and floor print one line of figures: the file's size, the peak resident size before
// the work (start-up, from /proc/self/status VmHWM) and after it, getrusage's ru_maxrss, and
// the peak over the file's size, whole and without the start-up.

#include "BareSafeWrite.h"
#include "LargeFactsFile.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The process's peak resident size so far in kB, from VmHWM; -1 when it cannot be read.
long PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

int Usage() {
    std::fputs("usage: kelvaroth_merge_probe write ROWS FILE | merge FILE | floor FILE\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "write") {
        WriteFactsFile(argv[3], std::strtoll(argv[2], nullptr, 10));
        return 0;
    }
    if (argc != 3) {
        return Usage();
    }
    const std::string mode = argv[1];
    const std::string path = argv[2];
    if (mode != "merge" && mode != "floor") {
        return Usage();
    }
    const double fileKilobytes = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
    const long before = PeakResidentKilobytes();
    const bool done =
        mode == "merge" ? MergeAndConsult(path) : BareReadIndexRewrite(path, path + ".out") >= 0;
    const long after = PeakResidentKilobytes();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("file_kB=%.0f start_peak_kB=%ld peak_kB=%ld maxrss_kB=%ld peak_per_file=%.3f "
                "growth_per_file=%.3f\n",
                fileKilobytes, before, after, usage.ru_maxrss,
                static_cast<double>(after) / fileKilobytes,
                static_cast<double>(after - before) / fileKilobytes);
    return done ? 0 : 1;
}
