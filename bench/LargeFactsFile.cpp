/*
 * Builds a facts file of a chosen size and runs one merge and consultation over it, using the
 * global facts and explanation tables.
 */
#include "LargeFactsFile.h"

#include "Positions.h"
#include "knowledge/InferenceEngine.h"
#include "runtime/FactsFile.h"
#include "runtime/RuntimeState.h"

#include <filesystem>
#include <fstream>
#include <vector>

void WriteFactsFile(const std::string& path, std::int64_t rows) {
    std::ofstream out(path, std::ios::binary);
    for (const FactRow& row : PositionFacts(kSafePosition)) {
        out << row[0] << '$' << row[1] << '$' << row[2] << '$' << row[3] << '\n';
    }
    // Starts at 7 because the position's facts fill the first seven rows: 1000 rows means 7 plus
    // 993, and fewer than 7 still gives seven.
    for (std::int64_t i = 7; i < rows; ++i) {
        out << "Fact" << i << "$value" << i << "$100.000000$Other" << i % 10 << '\n';
    }
}

bool MergeAndConsult(const std::string& path) {
    // Both tables are global, so rows from an earlier run would otherwise count in this one.
    g_facts.clear();
    g_explanation.clear();
    CInferenceEngine engine;
    engine.SetWorkDir(std::filesystem::path(path).parent_path().string());
    engine.SetFactsPath(path + ".out");
    MergeFactsFromFile(path);
    const std::vector<CGoalVariable> result = engine.Run();
    return !result.empty() && !result.front().GetValues().empty();
}
