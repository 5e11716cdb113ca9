// The ODBC connection strings that the database window's ">" form builds.

#include "dialogs/ConnectionString.h"

#include "dialogs/ConnectionPassword.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

// Runs three string functions over tables of cases: one joins the form's fields into an ODBC
// connection string, one masks the password in such a string, and one puts the password back into
// a masked string the user may have edited. Masking and unmasking form a pair: the second needs
// the unmasked original beside the shown text, because the mask carries nothing of the password.
// Each table row becomes a test of its own, named after the row.
struct BuildCase {
    const char* name;
    // Filled by position: whether the source is a data source name instead of a driver, then
    // source, server, port, database, user and password.
    ConnectionFields fields;
    const char* text;
};

// GoogleTest finds this overload by the argument's namespace and prints the name for a failed case
// instead of the raw bytes of the struct.
void PrintTo(const BuildCase& c, std::ostream* os) {
    *os << c.name;
}

class ConnectionStringBuild : public ::testing::TestWithParam<BuildCase> {};

TEST_P(ConnectionStringBuild, JoinsTheGivenFieldsAndQuotesWhatCouldEndOne) {
    EXPECT_EQ(BuildConnectionString(GetParam().fields), GetParam().text);
}

// The driver stands in braces even when it is a plain x; the other values get them here only for a
// semicolon, a closing brace or white space at either end. Inside braces a closing brace is
// doubled and an opening one stays, so p}w{ becomes {p}}w{}. An empty field drops its keyword as
// well, so no fields at all give an empty string.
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
        BuildCase{
            "TabAtThePasswordsStart", {true, "d", "", "", "", "", "\tpw"}, "DSN=d;PWD={\tpw};"},
        BuildCase{"LineEndsAtTheEnds",
                  {true, "d", "", "", "", "\ru", "pw\v"},
                  "DSN=d;UID={\ru};PWD={pw\v};"},
        BuildCase{"BlankInsideNeedsNoBraces", {true, "d", "", "", "", "", "p w"}, "DSN=d;PWD=p w;"},
        BuildCase{"NothingGiven", {}, ""}),
    [](const ::testing::TestParamInfo<BuildCase>& param) { return std::string(param.param.name); });

TEST(ConnectionStringDisplay, MasksAGivenPasswordOnly) {
    ConnectionFields fields{false, "x", "", "", "", "anna", "a;b"};
    // The password a;b would need braces, yet the mask is eight bare stars, which tells neither
    // its length nor its characters.
    EXPECT_EQ(DisplayedConnectionString(fields), "DRIVER={x};UID=anna;PWD=********;");
    fields.password.clear();
    EXPECT_EQ(DisplayedConnectionString(fields), "DRIVER={x};UID=anna;");
}

struct MaskCase {
    const char* name;
    const char* text;
    const char* masked;
};

void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.name;
}

class PasswordMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(PasswordMask, HidesThePasswordValueOnly) {
    EXPECT_EQ(MaskPassword(GetParam().text), GetParam().masked);
}

// The end of a value depends on its braces: in {a;b}}c} the semicolon and the doubled brace belong
// to the password, so the mask replaces all of it up to ;UID. Keywords match whole and in either
// letter case, and an empty password stays empty instead of gaining a mask.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordMask,
    ::testing::Values(
        MaskCase{"BuiltString", "DRIVER={x};UID=anna;PWD=s3cret;",
                 "DRIVER={x};UID=anna;PWD=********;"},
        MaskCase{"BracedPasswordWithBraceAndSemicolon", "DSN=a;PWD={a;b}}c};UID=u;",
                 "DSN=a;PWD=********;UID=u;"},
        MaskCase{"PasswordKeywordOfOtherForm", "Provider=SQLOLEDB.1;Password=pw;User ID=sa",
                 "Provider=SQLOLEDB.1;Password=********;User ID=sa"},
        MaskCase{"KeywordInSmallLettersAfterABlank", "UID=a; pwd=x", "UID=a; pwd=********"},
        MaskCase{"KeywordInsideAnotherValueIsNoKeyword", "UID={a;PWD=x};PWD=y;",
                 "UID={a;PWD=x};PWD=********;"},
        MaskCase{"LongerKeywordIsNoPassword", "XPWD=1;PWDX=2;", "XPWD=1;PWDX=2;"},
        MaskCase{"NoPassword", "DSN=x;", "DSN=x;"},
        MaskCase{"EmptyPassword", "DSN=x;PWD=;", "DSN=x;PWD=;"},
        MaskCase{"NotAConnectionString", "typed before", "typed before"}),
    [](const ::testing::TestParamInfo<MaskCase>& param) { return std::string(param.param.name); });

struct UnmaskCase {
    const char* name;
    const char* original; // the string that was masked
    const char* shown;    // the masked string as the user left it
    const char* result;
};

void PrintTo(const UnmaskCase& c, std::ostream* os) {
    *os << c.name;
}

class PasswordUnmask : public ::testing::TestWithParam<UnmaskCase> {};

TEST_P(PasswordUnmask, PutsThePasswordBackWhereTheMaskStands) {
    // The shown text goes first and the original second; both are plain strings, so the compiler
    // would not notice a swap.
    EXPECT_EQ(UnmaskPassword(GetParam().shown, GetParam().original), GetParam().result);
}

// Only the full eight stars stand for the old password; seven are taken as a new one. The value
// returns with its braces, {a;b}, while the keyword keeps the user's spelling, pwd. With no
// password or an empty one in the original there is nothing to put back, and typed stars stay
// stars.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordUnmask,
    ::testing::Values(
        UnmaskCase{"LeftAsShown", "DSN=x;PWD=s3cret;", "DSN=x;PWD=********;", "DSN=x;PWD=s3cret;"},
        UnmaskCase{"KeywordAppended", "DSN=x;PWD=s3cret;", "DSN=x;PWD=********;Timeout=5;",
                   "DSN=x;PWD=s3cret;Timeout=5;"},
        UnmaskCase{"OtherPartsEditedAroundABracedPassword", "DSN=x;PWD={a;b};",
                   "DSN=y; pwd=********;UID=z", "DSN=y; pwd={a;b};UID=z"},
        UnmaskCase{"PasswordRetyped", "DSN=x;PWD=s3cret;", "DSN=x;PWD=other;", "DSN=x;PWD=other;"},
        UnmaskCase{"MaskPartlyDeleted", "DSN=x;PWD=s3cret;", "DSN=x;PWD=*******;",
                   "DSN=x;PWD=*******;"},
        UnmaskCase{"PasswordDeleted", "DSN=x;PWD=s3cret;", "DSN=x;", "DSN=x;"},
        UnmaskCase{"MaskTypedWhereNoneWasGiven", "DSN=x;", "DSN=x;PWD=********;",
                   "DSN=x;PWD=********;"},
        UnmaskCase{"MaskTypedOverAnEmptyPassword", "DSN=x;PWD=;", "DSN=x;PWD=********;",
                   "DSN=x;PWD=********;"}),
    [](const ::testing::TestParamInfo<UnmaskCase>& param) {
        return std::string(param.param.name);
    });

} // namespace
