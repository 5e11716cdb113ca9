// The condition catalogue of the runtime and the knowledge base name the same attributes, in
// the same order and cluster, with one condition per value label. The runtime may not depend
// on the knowledge base, so both keep their own copy and this test holds them together.

#include "knowledge/EndGameKnowledge.h"
#include "runtime/ConditionCatalog.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The catalogue's rows of one attribute.
ConditionCatalog RowsOf(const ConditionCatalog& catalog, const std::string& name) {
    ConditionCatalog rows;
    for (const ConditionRow& row : catalog) {
        if (row.size() > 1 && row[1] == name) {
            rows.push_back(row);
        }
    }
    return rows;
}

TEST(CatalogAgreement, NamesTheAttributesOfTheKnowledgeBaseInTheirOrder) {
    std::vector<std::string> catalogued;
    for (const ConditionRow& row : GetConditionCatalog()) {
        ASSERT_EQ(row.size(), 4u);
        if (catalogued.empty() || catalogued.back() != row[1]) {
            catalogued.push_back(row[1]);
        }
    }
    std::vector<std::string> defined;
    for (const AttributeDefinition& attribute : kEndGameAttributes) {
        defined.emplace_back(attribute.name);
    }
    EXPECT_EQ(catalogued, defined);
}

// A typed attribute offers one empty condition per label, to be filled in; one with offered
// values offers each label's text. None stays on offer after a pick.
TEST(CatalogAgreement, OffersOneConditionPerValueLabel) {
    const ConditionCatalog catalog = GetConditionCatalog();
    for (const AttributeDefinition& attribute : kEndGameAttributes) {
        SCOPED_TRACE(attribute.name);
        const ConditionCatalog rows = RowsOf(catalog, attribute.name);
        ASSERT_EQ(rows.size(), attribute.labels->count);
        const bool offersValues = attribute.type == kTypeString || attribute.type == kTypeBoolean;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string label = attribute.labels->labels[i].text;
            EXPECT_EQ(rows[i][0], attribute.cluster);
            EXPECT_EQ(rows[i][2], offersValues ? label : "") << label;
            EXPECT_EQ(rows[i][3], "0");
        }
    }
}

} // namespace
