/*
 * Looks up and updates g_facts by walking it from the front, so a call's cost grows with the
 * table. Names match through IsRowOf, which trims the stored side only, except in FactSourceOf,
 * which compares exactly. Row order matters: several rows may share a name, and the functions
 * differ in which one they answer from.
 */
#include "runtime/FactTable.h"

#include "runtime/Numbers.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kName = 0;
constexpr std::size_t kValue = 1;
constexpr std::size_t kCnf = 2;
constexpr std::size_t kSource = 4;

} // namespace

bool IsFact(const std::string& name) {
    return std::any_of(g_facts.begin(), g_facts.end(),
                       [&](const FactRow& row) { return IsRowOf(row, name); });
}

FactTable FindFacts(const std::string& name) {
    FactTable found;
    for (const FactRow& row : g_facts) {
        if (IsRowOf(row, name)) {
            // Result rows are renumbered: value at 0, CNF at 1, so kValue and kCnf don't index
            // them.
            found.push_back({FactField(row, kValue), FactField(row, kCnf)});
        }
    }
    return found;
}

void AddFact(const std::string& name, const std::string& value, double cnf,
             const std::string& cluster, const std::string& source) {
    for (FactRow& row : g_facts) {
        if (IsRowOf(row, name) && TrimmedEquals(FactField(row, kValue), value)) {
            // The lower CNF wins: stored 80 with cnf 60 becomes 60; cnf 90 leaves 80.
            if (ReadDouble(FactField(row, kCnf)) > cnf) {
                row.Set(kCnf, FullCnfText(cnf));
            }
            return;
        }
    }
    // The order here must agree with the field constants: source is fifth, at kSource.
    g_facts.push_back(FactRow{name, value, FullCnfText(cnf), cluster, source});
}

std::string GetFactValue(const std::string& name) {
    std::string value;
    for (const FactRow& row : g_facts) {
        if (IsRowOf(row, name)) {
            // Overwritten on each match, so the last row's value remains.
            value.assign(FactField(row, kValue));
        }
    }
    return value;
}

std::string GetFirstFactValue(const std::string& name) {
    for (const FactRow& row : g_facts) {
        if (IsRowOf(row, name)) {
            return std::string(FactField(row, kValue));
        }
    }
    return "";
}

void GetFactSource(std::string& text) {
    // The view points into g_facts, not into text, so overwriting the key is harmless.
    text = std::string(FactSourceOf(text));
}

std::string_view FactSourceOf(std::string_view name) {
    for (const FactRow& row : g_facts) {
        if (FactField(row, kName) == name) {
            return FactField(row, kSource);
        }
    }
    return {};
}

void DropSourceColumn(FactTable& rows) {
    for (FactRow& row : rows) {
        DropSourceField(row);
    }
}

void AddUniqueName(const std::string& name) {
    const std::string trimmed = Trim(name);
    const bool known =
        std::any_of(g_nameList.begin(), g_nameList.end(),
                    [&](const std::string& entry) { return Trim(entry) == trimmed; });
    // Trimming serves the comparison only; the name is stored with its blanks.
    if (!known) {
        g_nameList.push_back(name);
    }
}
