/*
 * Scans the catalogue's rows to build the picker's lists, all through one filter-and-collect
 * helper, and erases the rows of a picked condition. The lists hold copies of the row texts and
 * nothing is kept between calls, so after a withdrawal the caller has to ask for them again.
 */
#include "dialogs/ConditionChoices.h"

#include "runtime/ConditionCatalog.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

constexpr std::size_t kCluster = 0;
constexpr std::size_t kCondition = 1;
constexpr std::size_t kValue = 2;
constexpr std::size_t kFlag = 3;

// Field `take` of every row whose field `match` equals `key`, each text once, in order of
// first appearance; with no `match` every row counts.
std::vector<std::string> DistinctFields(const ConditionCatalog& catalog, std::size_t take,
                                        std::optional<std::size_t> match = std::nullopt,
                                        const std::string& key = {}) {
    std::vector<std::string> texts;
    for (const ConditionRow& row : catalog) {
        // Without `match` the key is not looked at, so its empty default does not select rows with
        // an empty field.
        if (match && ConditionField(row, *match) != key) {
            continue;
        }
        const std::string& text = ConditionField(row, take);
        // A linear search keeps the order of first appearance: fields B, A, B give B, A.
        if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
            texts.push_back(text);
        }
    }
    return texts;
}

} // namespace

std::vector<std::string> CatalogClusters(const ConditionCatalog& catalog) {
    return DistinctFields(catalog, kCluster);
}

std::vector<std::string> CatalogConditions(const ConditionCatalog& catalog,
                                           const std::string& cluster) {
    return DistinctFields(catalog, kCondition, kCluster, cluster);
}

std::vector<std::string> CatalogValues(const ConditionCatalog& catalog,
                                       const std::string& condition) {
    std::vector<std::string> values = DistinctFields(catalog, kValue, kCondition, condition);
    std::erase_if(values, [](const std::string& value) { return value.starts_with('&'); });
    return values;
}

void WithdrawCondition(ConditionCatalog& catalog, const std::string& condition) {
    // Rows flagged "1" stay, so a condition that has one is still offered after it was picked.
    std::erase_if(catalog, [&](const ConditionRow& row) {
        return ConditionField(row, kCondition) == condition && ConditionField(row, kFlag) != "1";
    });
}
