#include "dialogs/FactFileRows.h"

#include "runtime/StringUtil.h"

#include <algorithm>

namespace {

constexpr std::size_t kCluster = 3;
constexpr std::size_t kShownFields = 4;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(const std::string& text, const std::string& other) {
    return std::equal(text.begin(), text.end(), other.begin(), other.end(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

} // namespace

std::string ShownCluster(const std::string& cluster) {
    return EqualsIgnoringCase(cluster, kExtVarMarker) ? kExternalVariable : cluster;
}

std::string StoredCluster(const std::string& shown) {
    return EqualsIgnoringCase(shown, kExternalVariable) ? kExtVarMarker : shown;
}

std::string ShownCnf(const std::string& cnf) {
    const std::size_t point = cnf.find('.');
    return point == 0 ? cnf : Left(cnf, point);
}

std::optional<FactRow> EditorRowOfLine(std::string line) {
    if (TrimView(line).empty()) {
        return std::nullopt;
    }
    FactRow row = SplitInPlace(line, "$");
    if (row.size() < kShownFields) {
        row.resize(kShownFields);
    }
    if (row[kCluster] == kExtVarMarker) {
        row.resize(kShownFields);
        row[kCluster] = kExternalVariable;
    }
    return row;
}
