#pragma once
// The explanation trail g_explanation and the explanation file it is written to.

#include "runtime/Tables.h"

#include <string>
#include <string_view>

// Completes the line: appends the CNF cut to its whole-number part ("62" for 62.5), the suffix
// and "\n"; then appends a copy of the completed line to g_explanation.
void AddExplanationLine(std::string& line, double cnf, const std::string& suffix);
// Appends the line prefix + that CNF text + suffix + "\n" to g_explanation, built in place.
void AppendExplanationLine(std::string_view prefix, double cnf, std::string_view suffix);

// Appends, with no line break, name + " is " + value + " CNF " + CNF text cut before its first
// "." + " from the Fact File" for the first row of the name in g_facts; nothing when none.
void ExplainFactFromFile(const std::string& name);

// The explanation file's content: every line as stored, one after another, then "\n".
std::string ExplanationFileText(const ExplanationList& lines);

// Replaces the file at the path with ExplanationFileText of the lines. Returns success; on
// failure the old file stays as it was.
bool WriteExplanationFile(const std::string& path, const ExplanationList& lines);
