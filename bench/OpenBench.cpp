// Opening big files: the fact editor on a facts file and the explanation viewer on an
// explanation file of N lines, each from its construction to its first painted frame, against a
// floor that reads and parses the same file the way the window does, without any widget.

#include "GuiBench.h"
#include "dialogs/Explanation.h"
#include "dialogs/ExplanationLines.h"
#include "dialogs/FactFile.h"
#include "dialogs/FactFileRows.h"
#include "platform/LineList.h"
#include "runtime/FileRead.h"
#include "runtime/RuntimeState.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

// A facts file of `lines` facts as the editor's OK writes them, the names and values varied.
void WriteFactsFile(const std::string& path, int lines) {
    static constexpr std::array<const char*, 7> kNames{"King2Knight", "King2Rook", "Knight2WKing",
                                                       "Rook2WKing",  "KRKInLine", "RookOnKing",
                                                       "RookOnKnight"};
    static constexpr std::array<const char*, 4> kValues{"1", "2", "TRUE", "FALSE"};
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < lines; ++i) {
        out << kNames[static_cast<std::size_t>(i) % kNames.size()] << '$'
            << kValues[static_cast<std::size_t>(i / 7) % kValues.size()] << '$' << 50 + i % 51
            << ".000000$EndGame$ from the User\n";
    }
}

// An explanation file of `lines` lines: the trails of consultations one after another.
void WriteExplanationFile(const std::string& path, int lines) {
    static constexpr std::array<const char*, 9> kTrail{
        "",
        "King2Knight is <= 1 CNF 100 from the User",
        "King2Rook is > 2 CNF 100 from the User",
        "Knight2WKing is > 1 and <= 2 CNF 100 from the User",
        "KRKInLine is FALSE CNF 100 from the User",
        "Rook2WKing is <= 1 CNF 100 from the User",
        "RookOnKing is FALSE CNF 100 from the User",
        "RookOnKnight is TRUE CNF 90 from the User",
        "Game is Safe CNF 95"};
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < lines; ++i) {
        out << kTrail[static_cast<std::size_t>(i) % kTrail.size()] << '\n';
    }
}

void BM_FactEditorOpen(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.File("Facts.cnf");
    WriteFactsFile(path, static_cast<int>(state.range(0)));
    ResetRuntimeState();
    CFactFile::ResetStorage();
    CFactFile::SetFileData({"Game"}, path);
    TimeToFirstPaint(state, [] {
        auto editor = std::make_unique<CFactFile>();
        editor->m_bInMemory = false;
        return editor;
    });
    CFactFile::ResetStorage();
}

// The editor's reading: every line split into its fact row and dropped.
void BM_FactEditorOpenFloor(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.File("Facts.cnf");
    WriteFactsFile(path, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::size_t rows = 0;
        ForEachFileLine(path, [&](std::string_view line) {
            std::optional<FactRow> row = EditorRowOfLine(std::string(line));
            benchmark::DoNotOptimize(row);
            if (row.has_value()) {
                ++rows;
            }
        });
        benchmark::DoNotOptimize(rows);
    }
}

void BM_ExplanationViewerOpen(benchmark::State& state) {
    TempFolder folder;
    WriteExplanationFile(folder.File("Explanation.dat"), static_cast<int>(state.range(0)));
    ResetRuntimeState();
    CExplanation::ResetStorage();
    CExplanation::SetFolder(folder.Path().string());
    TimeToFirstPaint(state, [] {
        auto viewer = std::make_unique<CExplanation>();
        viewer->m_bInMemory = false;
        return viewer;
    });
    CExplanation::ResetStorage();
}

// The viewer's reading: the file's lines, each told whether it belongs to the trail and kept
// in the list's store as the viewer keeps them, without the list.
void BM_ExplanationViewerOpenFloor(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.File("Explanation.dat");
    WriteExplanationFile(path, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TextLines lines;
        FileTrailFilter trail;
        ForEachFileLine(path, [&](std::string_view line) {
            if (trail.Keep(line)) {
                lines.Append(line);
            }
        });
        benchmark::DoNotOptimize(lines);
    }
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FactEditorOpen)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_FactEditorOpenFloor)->Apply(Sizes)->UseRealTime();
BENCHMARK(BM_ExplanationViewerOpen)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_ExplanationViewerOpenFloor)->Apply(Sizes)->UseRealTime();

} // namespace
