#include "runtime/FactKeySet.h"

#include "runtime/StringUtil.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>

namespace {

// Many keys, repeated and differing only in blanks, so that probes run into one another and
// wrap round the table: the set answers as a plain set of the trimmed keys does.
TEST(FactKeySetTest, FindsExactlyTheTrimmedKeysOfItsRows) {
    std::mt19937 random(11);
    const auto text = [&](const char* stem, unsigned spread) {
        const std::string blanks[] = {"", " ", "\t", " \r\n"};
        return blanks[random() % 4] + stem + std::to_string(random() % spread) +
               blanks[random() % 4];
    };
    for (const std::size_t count : {0u, 1u, 7u, 3000u}) {
        FactTable rows;
        std::set<std::pair<std::string, std::string>> plain;
        for (std::size_t i = 0; i < count; ++i) {
            FactRow row = {text("n", 400), "v", "100", text("c", 5)};
            row.Resize(random() % 5); // short rows have empty keys
            plain.emplace(Trim(std::string(row.Field(0))), Trim(std::string(row.Field(3))));
            rows.push_back(std::move(row));
        }
        const FactKeySet keys(rows);
        for (int probe = 0; probe < 3000; ++probe) {
            FactRow row = {text("n", 500), "", "", text("c", 6)};
            row.Resize(random() % 5);
            const bool expected =
                plain.contains({Trim(std::string(row.Field(0))), Trim(std::string(row.Field(3)))});
            ASSERT_EQ(keys.Contains(row), expected) << count << " rows, probe " << probe;
        }
    }
}

} // namespace
