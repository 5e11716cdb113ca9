/*
 * Adds lines to the shared trail g_explanation and turns a trail into the text of a file. Lines
 * carry their own line breaks, so the file text is a plain concatenation in the order they were
 * added. The line for a fact from the file is stored without a break, so whatever is added next
 * continues on the same line.
 */
#include "runtime/Explanation.h"

#include "runtime/FactTable.h"
#include "runtime/FileWrite.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"

#include <cstddef>

void AddExplanationLine(std::string& line, double cnf, const std::string& suffix) {
    AppendShownCnf(line, cnf);
    line += suffix;
    line += '\n';
    g_explanation.push_back(line);
}

void AppendExplanationLine(std::string_view prefix, double cnf, std::string_view suffix) {
    // A short line with a whole-number CNF is joined on the stack and stored in one piece.
    ShownCnfDigits room;
    const std::string_view whole = WholeShownCnf(cnf, room);
    // The 1 is for the line break: a prefix of 20, "100" and a suffix of 5 give 29, and the break
    // goes to joined[28].
    const std::size_t size = prefix.size() + whole.size() + suffix.size() + 1;
    if (constexpr std::size_t kShortLine = 128; !whole.empty() && size <= kShortLine) {
        char joined[kShortLine];
        prefix.copy(joined, prefix.size());
        whole.copy(joined + prefix.size(), whole.size());
        suffix.copy(joined + prefix.size() + whole.size(), suffix.size());
        joined[size - 1] = '\n';
        // The size is passed because the buffer has no terminating zero.
        g_explanation.emplace_back(joined, size);
        return;
    }
    // Room for the usual shown CNF ("100") without growing.
    constexpr std::size_t kShownCnf = 3;
    // The line is built inside the list, so prefix and suffix must not view one of its lines:
    // growing the list may move them.
    std::string& line = g_explanation.emplace_back();
    line.reserve(prefix.size() + kShownCnf + suffix.size() + 1);
    line += prefix;
    AppendShownCnf(line, cnf);
    line += suffix;
    line += '\n';
}

void ExplainFactFromFile(const std::string& name) {
    for (const FactRow& row : g_facts) {
        if (IsRowOf(row, name)) {
            std::string& line = g_explanation.emplace_back(name);
            line += " is ";
            line += FactField(row, 1);
            line += " CNF ";
            line += ShownCnfText(FactField(row, 2));
            line += kFromFactFile;
            return;
        }
    }
}

std::string ExplanationFileText(const ExplanationList& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
    }
    // Added even for an empty trail, whose file is then a single line break.
    text += '\n';
    return text;
}

bool WriteExplanationFile(const std::string& path, const ExplanationList& lines) {
    return ReplaceFileText(path, ExplanationFileText(lines));
}
