#include "runtime/Explanation.h"

#include "runtime/FactTable.h"
#include "runtime/FileWrite.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"

void AddExplanationLine(std::string& line, double cnf, const std::string& suffix) {
    // A "%f" text always has a digit before its point, so this is its whole-number part.
    const std::string full = FullCnfText(cnf);
    line.append(full, 0, full.find('.')); // the shown text: up to the first "."
    line += suffix;
    line += '\n';
    g_explanation.push_back(line);
}

void ExplainFactFromFile(const std::string& name) {
    for (const FactRow& row : g_facts) {
        if (TrimmedEquals(FactField(row, 0), name)) {
            g_explanation.push_back(name + " is " + FactField(row, 1) + " CNF " +
                                    ShownCnfText(FactField(row, 2)) + kFromFactFile);
            return;
        }
    }
}

std::string ExplanationFileText(const ExplanationList& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
    }
    text += '\n';
    return text;
}

bool WriteExplanationFile(const std::string& path, const ExplanationList& lines) {
    return ReplaceFileText(path, ExplanationFileText(lines));
}
