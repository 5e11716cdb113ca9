/*
 * Converts cluster and CNF texts between facts and grid cells. StoredCluster reverses ShownCluster
 * apart from the marker's letter case, but ShownCnf has no reverse, so a fraction cut for display
 * does not come back from the grid.
 */
#include "dialogs/FactFileRows.h"

#include "runtime/FactLine.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kCluster = 3;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view other) {
    return std::equal(text.begin(), text.end(), other.begin(), other.end(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

} // namespace

std::string ShownCluster(std::string_view cluster) {
    return EqualsIgnoringCase(cluster, kExtVarMarker) ? kExternalVariable : std::string(cluster);
}

std::string StoredCluster(const std::string& shown) {
    return EqualsIgnoringCase(shown, kExternalVariable) ? kExtVarMarker : shown;
}

std::string ShownCnf(std::string_view cnf) {
    const std::size_t point = cnf.find('.');
    // "85.5" has its point at 2 and gives "85"; ".5" has it at 0 and stays whole instead of
    // becoming empty.
    return std::string(point == 0 ? cnf : cnf.substr(0, point));
}

std::optional<FactRow> EditorRowOfLine(std::string line) {
    std::vector<std::string_view> fields;
    if (!ReadFactLineFields(line, fields)) {
        return std::nullopt;
    }
    // The case must match here, unlike in ShownCluster: a marker in another case keeps its extra
    // fields.
    if (fields[kCluster] == kExtVarMarker) {
        fields.resize(kFactLineFields);
        fields[kCluster] = kExternalVariable;
    }
    return FactRow(fields);
}
