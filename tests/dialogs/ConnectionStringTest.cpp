// The ODBC connection strings that the database window's ">" form builds.

#include "dialogs/ConnectionString.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

struct BuildCase {
    const char* name;
    ConnectionFields fields;
    const char* text;
};

void PrintTo(const BuildCase& c, std::ostream* os) {
    *os << c.name;
}

class ConnectionStringBuild : public ::testing::TestWithParam<BuildCase> {};

TEST_P(ConnectionStringBuild, JoinsTheGivenFieldsAndQuotesWhatCouldEndOne) {
    EXPECT_EQ(BuildConnectionString(GetParam().fields), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionStringBuild,
    ::testing::Values(
        BuildCase{
            "AllFieldsWithDriver",
            {false, "PostgreSQL Unicode", "db.example.org", "5432", "chess", "anna", "s3cret"},
            "DRIVER={PostgreSQL Unicode};SERVER=db.example.org;PORT=5432;DATABASE=chess;"
            "UID=anna;PWD=s3cret;"},
        BuildCase{"DataSourceName", {true, "Endgames", "", "", "", "", ""}, "DSN=Endgames;"},
        BuildCase{"EmptyFieldsLeftOut",
                  {false, "SQLite3", "", "", "games.db", "", ""},
                  "DRIVER={SQLite3};DATABASE=games.db;"},
        BuildCase{"SemicolonCannotAddAKeyword",
                  {false, "x", "", "", "", "anna;PWD=other", "a;b"},
                  "DRIVER={x};UID={anna;PWD=other};PWD={a;b};"},
        BuildCase{"ClosingBraceDoubled",
                  {true, "ab}c", "", "", "", "", "p}w{"},
                  "DSN={ab}}c};PWD={p}}w{};"},
        BuildCase{"DriverBraceDoubled",
                  {false, "odd}driver", "", "", "", "", ""},
                  "DRIVER={odd}}driver};"},
        BuildCase{"PasswordBlanksKept",
                  {false, "x", "", "", "", "u", " pw "},
                  "DRIVER={x};UID=u;PWD={ pw };"},
        BuildCase{"NothingGiven", {}, ""}),
    [](const ::testing::TestParamInfo<BuildCase>& param) { return std::string(param.param.name); });

TEST(ConnectionStringDisplay, MasksAGivenPasswordOnly) {
    ConnectionFields fields{false, "x", "", "", "", "anna", "a;b"};
    EXPECT_EQ(DisplayedConnectionString(fields), "DRIVER={x};UID=anna;PWD=********;");
    fields.password.clear();
    EXPECT_EQ(DisplayedConnectionString(fields), "DRIVER={x};UID=anna;");
}

} // namespace
