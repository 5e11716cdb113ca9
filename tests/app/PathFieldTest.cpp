// The path of a text field: a made path keeps its bytes while the field shows it unchanged.

#include "app/PathField.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

struct PathCase {
    const char* name;
    bool made;
    std::string bytes; // the made path
    QString shown;     // the field's text; "=" stands for the made path's text
    std::string path;  // the path it stands for
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class PathFieldTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathFieldTest, GivesTheBytesOnlyForTheUnchangedMadeText) {
    const PathCase& c = GetParam();
    PathField field;
    QString madeText;
    if (c.made) {
        madeText = field.Make(c.bytes);
    }
    EXPECT_EQ(field.PathOf(c.shown == u"="_s ? madeText : c.shown), c.path);
}

const std::string kOdd = "/tmp/lat\xe9/Facts.cnf"; // Latin-1 "é": not UTF-8

INSTANTIATE_TEST_SUITE_P(
    Cases, PathFieldTest,
    ::testing::Values(PathCase{"InvalidBytesShownUnchanged", true, kOdd, u"="_s, kOdd},
                      PathCase{"InvalidBytesShownAsReplacement", true, kOdd,
                               u"/tmp/lat\uFFFD/Facts.cnf"_s, kOdd},
                      PathCase{"EditedTextIsConverted", true, kOdd, u"/tmp/lat\uFFFD/Other.cnf"_s,
                               "/tmp/lat\xef\xbf\xbd/Other.cnf"},
                      PathCase{"TypedUtf8", true, kOdd, u"/tmp/l\u00e4t/Facts.cnf"_s,
                               "/tmp/l\xc3\xa4t/Facts.cnf"},
                      PathCase{"ValidMadePath", true, "/tmp/l\xc3\xa4t/Facts.cnf", u"="_s,
                               "/tmp/l\xc3\xa4t/Facts.cnf"},
                      PathCase{"NothingMade", false, "", u""_s, ""},
                      PathCase{"NothingMadeTyped", false, "", u"/tmp/x.cnf"_s, "/tmp/x.cnf"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
