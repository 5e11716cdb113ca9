// Value entries read once when stored give the parts that reading each entry afresh gives,
// for the entries kept in the record and those beyond, however the list was filled.

#include "runtime/ValueEntries.h"
#include "runtime/Numbers.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kEntries = {
    "3 CNF 100",  " TRUE\t CNF 80.5 ", "FALSE",      "CNF",
    "",           "a CNF b CNF 7",     " x CNF 1e3", "a very long value part CNF 60.000000",
    " 2 CNF -0 ", "CNF CNF 5"};

void ExpectReadAfresh(const ValueEntries& entries) {
    ASSERT_EQ(entries.Texts(), kEntries);
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const ValueEntryView fresh = ReadValueEntryView(kEntries[i]);
        const ValueEntries::Parts parts = entries[i];
        EXPECT_EQ(parts.value, fresh.value) << kEntries[i];
        EXPECT_EQ(parts.trimmed, TrimView(fresh.value)) << kEntries[i];
        EXPECT_EQ(parts.cnf, fresh.Cnf()) << kEntries[i];
        EXPECT_EQ(parts.number, ReadInt(fresh.value)) << kEntries[i];
        // The views are into the stored entry.
        EXPECT_EQ(parts.value.data(), entries.Text(i).data()) << kEntries[i];
    }
}

TEST(ValueEntriesTest, AssignedEntriesReadAsAfresh) {
    ValueEntries entries;
    entries.Assign(kEntries);
    ExpectReadAfresh(entries);
}

TEST(ValueEntriesTest, AppendedEntriesReadAsAfreshAfterTheListGrew) {
    ValueEntries entries;
    for (const std::string& entry : kEntries) {
        entries.Append(entry);
    }
    ExpectReadAfresh(entries);
}

TEST(ValueEntriesTest, AssignReplacesWhatWasRead) {
    ValueEntries entries;
    entries.Assign({"TRUE CNF 10", "FALSE CNF 20", "x CNF 30"});
    entries.Assign({"9 CNF 90"});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].trimmed, "9");
    EXPECT_EQ(entries[0].cnf, 90.0);
    entries.Assign({});
    EXPECT_TRUE(entries.empty());
}

} // namespace
