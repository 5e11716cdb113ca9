#include "runtime/FactRow.h"

#include "runtime/FactRowArena.h"
#include "runtime/Values.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

Fields FieldsOf(const FactRow& row) {
    return Fields(row.begin(), row.end());
}

// A field of a few characters, now and then empty, the fact-file source text (which rows mark
// rather than store) or long enough that the row needs wide offsets.
std::string RandomField(std::mt19937& random) {
    switch (random() % 9) {
    case 0:
        return "";
    case 1:
        return std::string(40000 + random() % 3, static_cast<char>('a' + random() % 26));
    case 2:
        return kFromFactFile;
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

std::size_t CharactersOf(const Fields& fields) {
    std::size_t characters = 0;
    for (const std::string& field : fields) {
        characters += field.size();
    }
    return characters;
}

// The fields joined by "$", as a facts file line holds them.
std::string JoinedOf(const Fields& fields) {
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        joined += (i == 0 ? "" : "$") + fields[i];
    }
    return joined;
}

std::string WrittenJoined(const FactRow& row) {
    std::string joined(row.JoinedSize() + 1, '#');
    char* const end = row.WriteJoined(joined.data());
    // Nothing is written past the size it tells.
    EXPECT_EQ(end, joined.data() + row.JoinedSize());
    EXPECT_EQ(joined.back(), '#');
    joined.pop_back();
    return joined;
}

// The fields read through one reader, against the fields one by one ("" past the end).
void ExpectReaderFields(const FactRow& row, const Fields& model) {
    const FactRow::FieldReader reader = row.Reader();
    for (std::size_t i = 0; i < model.size() + 3; ++i) {
        EXPECT_EQ(reader[i], i < model.size() ? model[i] : "") << "field " << i;
    }
}

std::vector<std::string_view> ViewsOf(const Fields& fields) {
    return {fields.begin(), fields.end()};
}

// Where a row's block comes from: a block of its own, or a chunk shared with other rows.
enum class Storage { OwnBlock, Arena };

class FactRowStorageTest : public testing::TestWithParam<Storage> {
protected:
    FactRow Make(const Fields& fields) {
        const std::vector<std::string_view> views = ViewsOf(fields);
        return GetParam() == Storage::Arena ? FactRow(views, m_arena) : FactRow(views);
    }

    FactRowArena m_arena;
};

// Every change a row allows, made on the row and on a plain list of strings side by side.
TEST_P(FactRowStorageTest, EveryChangeMatchesAPlainListOfStrings) {
    std::mt19937 random(41);
    for (int trial = 0; trial < 400; ++trial) {
        Fields model = RandomFields(random);
        FactRow row = Make(model);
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
            ASSERT_EQ(row.CharacterCount(), CharactersOf(model));
            ASSERT_EQ(WrittenJoined(row), JoinedOf(model));
            ExpectReaderFields(row, model);
            // Equal fields make equal rows, however each row came to hold them.
            ASSERT_EQ(row, FactRow(model.begin(), model.end()));
        }
    }
}

// Rows of one arena outlive it and each other in any order; each keeps its own fields, also
// when another row of its chunk changes, is copied or goes.
TEST_P(FactRowStorageTest, RowsOfOneChunkLiveAndChangeApart) {
    std::mt19937 random(7);
    std::vector<Fields> models;
    std::vector<FactRow> rows;
    {
        FactRowArena arena;
        for (int i = 0; i < 3000; ++i) {
            models.push_back(RandomFields(random));
            const std::vector<std::string_view> views = ViewsOf(models.back());
            rows.push_back(GetParam() == Storage::Arena ? FactRow(views, arena) : FactRow(views));
        }
    }
    for (int round = 0; round < 4000 && !rows.empty(); ++round) {
        const std::size_t i = random() % rows.size();
        switch (random() % 4) {
        case 0:
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
            models.erase(models.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        case 1:
            rows.push_back(rows[i]);
            models.push_back(models[i]);
            break;
        case 2:
            models[i].push_back("x");
            rows[i].Append("x");
            break;
        default:
            if (!models[i].empty()) {
                models[i].pop_back();
                rows[i].Erase(rows[i].size() - 1);
            }
            break;
        }
        ASSERT_EQ(FieldsOf(rows[i % rows.size()]), models[i % rows.size()]) << "round " << round;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(FieldsOf(rows[i]), models[i]) << "row " << i;
    }
}

// The source text a file row ends with reads back wherever it stands, and is a field like any
// other: counted, compared, removed.
TEST_P(FactRowStorageTest, TheFactFileSourceIsAFieldLikeAnyOther) {
    const struct {
        const char* name;
        Fields fields;
    } cases[] = {
        {"a file row", {"Game", "Safe", "100", "EndGame", kFromFactFile}},
        {"an editor row merged", {"A", "B", "1", "E", " from the User", kFromFactFile}},
        {"only the source", {kFromFactFile}},
        {"the source inside", {kFromFactFile, "x"}},
        {"the source twice", {kFromFactFile, kFromFactFile}},
        {"almost the source", {"a", " from the Fact Fil"}},
    };
    for (const auto& c : cases) {
        FactRow row = Make(c.fields);
        EXPECT_EQ(FieldsOf(row), c.fields) << c.name;
        EXPECT_EQ(row, FactRow(c.fields.begin(), c.fields.end())) << c.name;
        EXPECT_EQ(row.CharacterCount(), CharactersOf(c.fields)) << c.name;
        ExpectReaderFields(row, c.fields);
        Fields model = c.fields;
        while (!model.empty()) {
            model.erase(model.end() - 1);
            row.Erase(row.size() - 1);
            EXPECT_EQ(FieldsOf(row), model) << c.name;
            EXPECT_EQ(row.CharacterCount(), CharactersOf(model)) << c.name;
        }
        EXPECT_EQ(row, FactRow{}) << c.name;
    }
}

// A file line made a row at once gives the fields that splitting it at "$" gives, padded to
// the minimum and ended by the source text, and behaves as such a row under every change.
TEST(FactRowFromJoinedFieldsTest, GivesTheFieldsOfTheSplitLine) {
    const std::string wide(70000, 'w');
    // The line of fields "0", "1", ... (count of them) and those fields with the source text.
    const auto numbered = [](std::size_t count, const std::string& last) {
        std::pair<std::string, Fields> made;
        for (std::size_t i = 0; i < count; ++i) {
            made.second.push_back(i + 1 == count ? last : std::to_string(i));
        }
        made.first = JoinedOf(made.second);
        made.second.push_back(kFromFactFile);
        return made;
    };
    const auto [line33, fields33] = numbered(33, "x");
    const auto [line34, fields34] = numbered(34, "x");
    const auto [line40, fields40] = numbered(40, "x");
    const auto [wide40, wideFields40] = numbered(40, wide);
    const struct {
        const char* name;
        std::string line;
        std::size_t minimum;
        Fields fields;
    } cases[] = {
        {"four fields",
         "Game$Safe$100.000000$EndGame",
         4,
         {"Game", "Safe", "100.000000", "EndGame", kFromFactFile}},
        {"an editor line",
         "A$TRUE$100$EndGame$ from the User",
         4,
         {"A", "TRUE", "100", "EndGame", " from the User", kFromFactFile}},
        {"a trailing separator", "a$b$c$", 4, {"a", "b", "c", "", kFromFactFile}},
        {"fewer fields padded", "a$b", 4, {"a", "b", "", "", kFromFactFile}},
        {"one field padded", "name", 4, {"name", "", "", "", kFromFactFile}},
        {"only separators", "$$$$", 4, {"", "", "", "", "", kFromFactFile}},
        {"nothing", "", 4, {"", "", "", "", kFromFactFile}},
        {"no padding asked", "a$b", 0, {"a", "b", kFromFactFile}},
        {"blanks kept", " a $ b $1$ E ", 4, {" a ", " b ", "1", " E ", kFromFactFile}},
        {"the source text in the line",
         std::string("a$b$c$d$") + kFromFactFile,
         4,
         {"a", "b", "c", "d", kFromFactFile, kFromFactFile}},
        {"many fields",
         "0$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17$18$19",
         4,
         {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",          "10",
          "11", "12", "13", "14", "15", "16", "17", "18", "19", kFromFactFile}},
        {"sixteen fields",
         "0$1$2$3$4$5$6$7$8$9$a$b$c$d$e$f",
         4,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c", "d", "e", "f",
          kFromFactFile}},
        {"seventeen fields",
         "0$1$2$3$4$5$6$7$8$9$a$b$c$d$e$f$g",
         4,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c", "d", "e", "f", "g",
          kFromFactFile}},
        {"separators across sixteen-byte spans",
         "0123456789abcde$$0123456789abcdef$x$",
         4,
         {"0123456789abcde", "", "0123456789abcdef", "x", "", kFromFactFile}},
        {"thirty-two separators", line33, 4, fields33},
        {"thirty-three separators", line34, 4, fields34},
        {"forty fields", line40, 4, fields40},
        {"forty fields with wide offsets", wide40, 4, wideFields40},
        {"separators at both ends of a sixteen-byte span",
         "$123456789abcde$$123456789abcde$",
         4,
         {"", "123456789abcde", "", "123456789abcde", "", kFromFactFile}},
        {"a separator as the seventeenth byte",
         "0123456789abcdef$g",
         4,
         {"0123456789abcdef", "g", "", "", kFromFactFile}},
        {"longer than sixty-four bytes",
         std::string(40, 'a') + "$" + std::string(30, 'b') + "$c$d",
         4,
         {std::string(40, 'a'), std::string(30, 'b'), "c", "d", kFromFactFile}},
        {"wide offsets", "n$" + wide + "$1$E", 4, {"n", wide, "1", "E", kFromFactFile}},
        {"wide after padding",
         wide.substr(0, 65534),
         4,
         {wide.substr(0, 65534), "", "", "", kFromFactFile}},
    };
    FactRowArena arena;
    for (const auto& c : cases) {
        FactRow row = FactRow::FromJoinedFields(c.line, c.minimum, arena);
        EXPECT_EQ(FieldsOf(row), c.fields) << c.name;
        EXPECT_EQ(row, FactRow(c.fields.begin(), c.fields.end())) << c.name;
        EXPECT_EQ(row.CharacterCount(), CharactersOf(c.fields)) << c.name;
        EXPECT_EQ(WrittenJoined(row), JoinedOf(c.fields)) << c.name;
        // Fields removed from the front, the middle and the back, as the source drop and the
        // editor do, leave the rest in place.
        Fields model = c.fields;
        for (const std::size_t index : {std::size_t{4}, std::size_t{1}, std::size_t{0}}) {
            while (model.size() > index) {
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
                row.Erase(index);
                ASSERT_EQ(FieldsOf(row), model) << c.name;
                ASSERT_EQ(WrittenJoined(row), JoinedOf(model)) << c.name;
                if (index == 4) {
                    break;
                }
            }
        }
        const FactRow copy = row;
        EXPECT_EQ(FieldsOf(copy), model) << c.name;
    }
}

// Random lines of short fields, now and then a long or wide one, give the row that splitting
// them one "$" at a time gives, whatever the fields' lengths and where the "$" fall. The rows
// share the arena's chunks and are read again once all are placed, so a row placed over the
// end of another would show.
TEST(FactRowFromJoinedFieldsTest, MatchesTheLineSplitByHandOverRandomLines) {
    std::mt19937 random(7);
    FactRowArena arena;
    std::vector<FactRow> rows;
    std::vector<Fields> expected;
    for (int trial = 0; trial < 3000; ++trial) {
        std::string line;
        const std::size_t pieces = random() % 50;
        for (std::size_t p = 0; p < pieces; ++p) {
            const auto kind = random() % 40;
            const std::size_t length =
                kind == 0 ? 65530 + random() % 10 : (kind < 4 ? 16 + random() % 64 : random() % 6);
            line += std::string(length, "ab \t$"[random() % 5]);
            line += random() % 3 == 0 ? "" : "$";
        }
        const std::size_t minimum = random() % 6;
        Fields fields(1);
        for (const char c : line) {
            if (c == '$') {
                fields.emplace_back();
            } else {
                fields.back() += c;
            }
        }
        if (fields.size() < minimum) {
            fields.resize(minimum);
        }
        fields.push_back(kFromFactFile);
        rows.push_back(FactRow::FromJoinedFields(line, minimum, arena));
        ASSERT_EQ(FieldsOf(rows.back()), fields) << "trial " << trial;
        ASSERT_EQ(WrittenJoined(rows.back()), JoinedOf(fields)) << "trial " << trial;
        expected.push_back(std::move(fields));
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(FieldsOf(rows[r]), expected[r]) << "row " << r;
    }
}

// A short line whose "$" are given as a mask gives the row FromJoinedFields gives, from the
// empty line to 64 bytes, with "$" first, last and in runs, and any minimum; the rows share
// the arena's chunks and are read again once all are placed.
TEST(FactRowFromJoinedFieldsTest, ShortLinesWithTheirSeparatorsGiveTheSameRows) {
    std::mt19937 random(64);
    FactRowArena arena;
    FactRowArena otherArena;
    std::vector<FactRow> rows;
    std::vector<FactRow> expected;
    for (int trial = 0; trial < 4000; ++trial) {
        const std::size_t length = trial <= 64 ? static_cast<std::size_t>(trial) : random() % 65;
        std::string line;
        std::uint64_t separators = 0;
        for (std::size_t k = 0; k < length; ++k) {
            line += trial % 7 == 0 ? '$' : "ab $"[random() % 4];
            if (line.back() == '$') {
                separators |= std::uint64_t{1} << k;
            }
        }
        const std::size_t minimum = random() % 7;
        rows.push_back(FactRow::FromShortJoinedFields(line, separators, minimum, arena));
        expected.push_back(FactRow::FromJoinedFields(line, minimum, otherArena));
        ASSERT_EQ(FieldsOf(rows.back()), FieldsOf(expected.back())) << "trial " << trial;
        ASSERT_EQ(WrittenJoined(rows.back()), WrittenJoined(expected.back())) << "trial " << trial;
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(FieldsOf(rows[r]), FieldsOf(expected[r])) << "row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Storages, FactRowStorageTest,
                         testing::Values(Storage::OwnBlock, Storage::Arena),
                         [](const testing::TestParamInfo<Storage>& param) {
                             return param.param == Storage::Arena ? "Arena" : "OwnBlock";
                         });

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
