#include "runtime/FactRow.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

Fields FieldsOf(const FactRow& row) {
    return Fields(row.begin(), row.end());
}

// A field of a few characters, now and then empty or long enough that the row needs wide
// offsets.
std::string RandomField(std::mt19937& random) {
    switch (random() % 8) {
    case 0:
        return "";
    case 1:
        return std::string(40000 + random() % 3, static_cast<char>('a' + random() % 26));
    default:
        return std::string(random() % 12, static_cast<char>('a' + random() % 26)) +
               "$\0"[random() % 2];
    }
}

Fields RandomFields(std::mt19937& random) {
    Fields fields(random() % 7);
    for (std::string& field : fields) {
        field = RandomField(random);
    }
    return fields;
}

// Every change a row allows, made on the row and on a plain list of strings side by side.
TEST(FactRowTest, EveryChangeMatchesAPlainListOfStrings) {
    std::mt19937 random(41);
    for (int trial = 0; trial < 400; ++trial) {
        Fields model = RandomFields(random);
        FactRow row(model.begin(), model.end());
        for (int step = 0; step < 12; ++step) {
            switch (random() % 5) {
            case 0: {
                const std::size_t index = random() % (model.size() + 3);
                const std::string text = RandomField(random);
                if (index >= model.size()) {
                    model.resize(index + 1);
                }
                model[index] = text;
                row.Set(index, text);
                break;
            }
            case 1: {
                const std::size_t count = random() % 8;
                model.resize(count);
                row.Resize(count);
                break;
            }
            case 2:
                if (!model.empty()) {
                    const std::size_t index = random() % model.size();
                    model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
                    row.Erase(index);
                }
                break;
            case 3: {
                const std::string text = RandomField(random);
                model.push_back(text);
                row.Append(text);
                break;
            }
            default: {
                const FactRow copy = row;
                row = copy;
                break;
            }
            }
            ASSERT_EQ(FieldsOf(row), model) << "trial " << trial << " step " << step;
            ASSERT_EQ(row.size(), model.size());
            ASSERT_EQ(row.Field(model.size()), "");
            // Equal fields make equal rows, however each row came to hold them.
            ASSERT_EQ(row, FactRow(model.begin(), model.end()));
        }
    }
}

TEST(FactRowTest, FieldsMayAliasTheRowTheyChange) {
    FactRow row = {"name", "value", std::string(70000, 'w')};
    row.Set(0, row[1]);
    row.Set(3, row[2].substr(0, 3));
    row.Append(row[0]);
    EXPECT_EQ(FieldsOf(row), (Fields{"value", "value", std::string(70000, 'w'), "www", "value"}));
}

TEST(FactRowTest, RowsDifferInAnyFieldOrInLength) {
    const FactRow row = {"a", "b", ""};
    EXPECT_NE(row, (FactRow{"a", "b"}));
    EXPECT_NE(row, (FactRow{"a", "c", ""}));
    EXPECT_NE(row, (FactRow{"ab", "", ""}));
    EXPECT_NE(FactRow{}, (FactRow{""}));
    EXPECT_EQ(FactRow{}, FactRow(Fields{}.begin(), Fields{}.end()));
}

} // namespace
