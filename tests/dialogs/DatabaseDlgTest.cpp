// The database settings window: the refusals of OK, the exit flag, and the connection-string
// form of its ">" button.

#include "dialogs/DatabaseDlg.h"
#include "DialogTestFixture.h"
#include "resources/ConnectionStringTemplate.h"
#include "resources/DatabaseTemplate.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <ostream>

using namespace Qt::StringLiterals;
using namespace database;

namespace {

// Drives the database settings window and the form behind its build button through their real
// controls, then checks message boxes, focus, result codes and the members the window hands back.
// Texts go from the members into the boxes when the window opens and return to the members only on
// an accepted OK. The connection box shows a password as a mask, while the member receives the
// real one. Tests of the settings window alone run it modally; those that open the form show it
// without a modal loop, so that the form is the active modal window.
void TypeInto(const Dialog& dlg, int id, const char* text) {
    dlg.ControlAs<QPlainTextEdit>(id)->setPlainText(QString::fromUtf8(text));
}

QString TextOf(const Dialog& dlg, int id) {
    return dlg.ControlAs<QPlainTextEdit>(id)->toPlainText();
}

// Compared word for word with the text of the message box, so a change of wording in the dialog
// has to be repeated here.
constexpr char kNoConnection[] = "Connection String should not be empty";
constexpr char kNoSql[] = "SQL String should not be empty";

struct OkCase {
    const char* name;
    const char* connection;
    const char* sql;
    const char* message; // "" = accepted
};

void PrintTo(const OkCase& c, std::ostream* os) {
    *os << c.name;
}

class DatabaseOk : public DialogTest, public ::testing::WithParamInterface<OkCase> {};

// One body serves both outcomes: an empty message in the case means that OK must close the window
// and fill the members, any other text that OK must refuse with exactly that one box.
TEST_P(DatabaseOk, RefusesAnEmptyTextOrReturnsBothAsTyped) {
    const OkCase& c = GetParam();
    CDatabaseDlg dlg;
    // Visibility and focus are read inside the callback, right after the click, because the window
    // is no longer open once RunModal has returned.
    bool openAfterOk = false;
    int focus = 0;
    const int result = RunModal(dlg, [&] {
        TypeInto(dlg, kConnectionString, c.connection);
        TypeInto(dlg, kSql, c.sql);
        // Focus is put on a control that is neither of the text boxes, so a refusal that moved it
        // to the empty box would show up in the focus check.
        dlg.Control(kExit)->setFocus();
        Click(dlg, database::kOK);
        openAfterOk = dlg.isVisible();
        focus = FocusedId(dlg);
    });
    if (*c.message == '\0') {
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
        EXPECT_EQ(result, IDOK);
        EXPECT_FALSE(dlg.m_bExit);
        EXPECT_EQ(dlg.m_strConnectionString.toStdString(), c.connection);
        EXPECT_EQ(dlg.m_strSQL.toStdString(), c.sql);
        return;
    }
    EXPECT_TRUE(openAfterOk);
    // A fatal check, since the lines below index the first box.
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(boxes[0].caption, u"Kelvaroth"_s);
    EXPECT_EQ(boxes[0].owner, &dlg);
    EXPECT_EQ(focus, kExit); // not moved
    EXPECT_FALSE(dlg.m_bExit);
}

// With both texts empty only the connection is reported, so it is tested before the SQL. Blanks,
// tabs and line breaks alone count as empty, but an accepted text is not trimmed: " DSN=x; " comes
// back with both its blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseOk,
    ::testing::Values(OkCase{"BothEmpty", "", "", kNoConnection},
                      OkCase{"ConnectionOfBlanksAndBreaks", " \n\t\n ", "SELECT 1", kNoConnection},
                      OkCase{"SqlOfLineBreaks", "DSN=x;", "\n\n", kNoSql},
                      OkCase{"BothGiven", "DSN=x;", "SELECT 1", ""},
                      OkCase{"KeptAsTyped", " DSN=x; ", "\nSELECT 1 ", ""}),
    [](const ::testing::TestParamInfo<OkCase>& param) { return std::string(param.param.name); });

class DatabaseLeave : public DialogTest, public ::testing::WithParamInterface<Leave> {};

// The same dialog object runs twice, because the flag set by the first run has to survive until an
// accepted OK clears it.
TEST_P(DatabaseLeave, SetsTheExitFlagWhichTheNextAcceptedOkClears) {
    CDatabaseDlg dlg;
    dlg.m_strSQL = u"SELECT 1"_s;
    const int first = RunModal(dlg, [&] {
        TypeInto(dlg, kSql, "SELECT 2");
        LeaveBy(dlg, GetParam(), dlg.Control(kConnectionString));
    });
    EXPECT_EQ(first, IDCANCEL);
    EXPECT_TRUE(dlg.m_bExit);
    // The typed SELECT 2 is dropped: leaving does not copy the boxes into the members.
    EXPECT_EQ(dlg.m_strSQL, u"SELECT 1"_s);
    EXPECT_TRUE(boxes.empty());

    const int second = RunModal(dlg, [&] {
        // The second run fills its boxes from the members again, so the abandoned text does not
        // reappear.
        EXPECT_EQ(TextOf(dlg, kSql), u"SELECT 1"_s);
        EXPECT_EQ(FocusedId(dlg), kConnectionString);
        // The connection member is still empty here, and OK would refuse without this text.
        TypeInto(dlg, kConnectionString, "DSN=x;");
        Click(dlg, database::kOK);
    });
    EXPECT_EQ(second, IDOK);
    EXPECT_FALSE(dlg.m_bExit);
}

INSTANTIATE_TEST_SUITE_P(Ways, DatabaseLeave,
                         ::testing::Values(Leave::ExitButton, Leave::Escape, Leave::CloseBox),
                         kLeaveNames);

class DatabaseBuild : public DialogTest {
protected:
    // Presses ">" on an open window; `fill` acts on the form once it runs modally.
    void PressBuild(CDatabaseDlg& dlg, std::function<void(Dialog&)> fill) {
        // Queued before the click because the click does not return until the form has closed; the
        // timer fires inside the form's own event loop.
        QTimer::singleShot(0, &dlg, [fill] {
            // Finds the form only while no other modal window is on top, which is why these tests
            // open the settings window with show().
            auto* form = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            ASSERT_EQ(form->TemplateId(), connectionstring::kTemplateId);
            fill(*form);
            // A form that fill left open, for instance after a refused OK, is ended here;
            // otherwise the click below would never return.
            if (form->isVisible()) {
                form->EndDialog(-1);
            }
        });
        Click(dlg, kBuild);
    }

    static void Type(const Dialog& form, int id, const QString& text) {
        form.ControlAs<QLineEdit>(id)->setText(text);
    }
};

// Follows one password through the whole path: typed into the form, masked in the connection box,
// and whole again in the member after OK.
TEST_F(DatabaseBuild, ReplacesTheConnectionStringAndKeepsTheTypedSql) {
    using namespace connectionstring;
    CDatabaseDlg dlg;
    dlg.m_strSQL = u"SELECT 1"_s;
    dlg.show();
    TypeInto(dlg, kConnectionString, "typed before");
    TypeInto(dlg, kSql, "SELECT * FROM games");
    // Collected while the form is open and checked after it has closed.
    bool masked = false;
    bool driverFirst = false;
    PressBuild(dlg, [&](Dialog& form) {
        masked = form.ControlAs<QLineEdit>(kPassword)->echoMode() == QLineEdit::Password;
        driverFirst = form.ControlAs<QRadioButton>(kUseDriver)->isChecked();
        EXPECT_EQ(form.ControlAs<QLineEdit>(kSource)->text(), u""_s); // never the typed string
        Type(form, kSource, u"PostgreSQL"_s);
        // The blanks around the server name are trimmed, so the built string has
        // SERVER=db.example.org without braces. A password keeps its edge blanks and is braced
        // instead.
        Type(form, kServer, u" db.example.org "_s);
        Type(form, kPort, u"5432"_s);
        Type(form, kDatabase, u"chess"_s);
        Type(form, kUser, u"anna"_s);
        Type(form, kPassword, u"s3cret"_s);
        // Both imported namespaces declare kOK, so the name has to be qualified in these tests.
        Click(form, connectionstring::kOK);
    });
    EXPECT_TRUE(masked);
    EXPECT_TRUE(driverFirst);
    EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
    const QString built = u"DRIVER={PostgreSQL};SERVER=db.example.org;PORT=5432;DATABASE=chess;"
                          u"UID=anna;PWD=s3cret;"_s;
    const QString shown = u"DRIVER={PostgreSQL};SERVER=db.example.org;PORT=5432;DATABASE=chess;"
                          u"UID=anna;PWD=********;"_s;
    EXPECT_EQ(TextOf(dlg, kConnectionString), shown);
    EXPECT_EQ(TextOf(dlg, kSql), u"SELECT * FROM games"_s);
    EXPECT_TRUE(dlg.isVisible());

    Click(dlg, database::kOK);
    EXPECT_EQ(dlg.result(), IDOK);
    // Built and shown differ only in the password, so this also proves that the mask itself is not
    // handed back.
    EXPECT_EQ(dlg.m_strConnectionString, built);
    EXPECT_EQ(dlg.m_strSQL, u"SELECT * FROM games"_s);
}

// The first build leaves a password, pw, which the second build without one must make the window
// forget.
TEST_F(DatabaseBuild, ASecondPressReplacesTheFirstStringAndAnEditedOneIsTakenAsTyped) {
    using namespace connectionstring;
    CDatabaseDlg dlg;
    dlg.show();
    TypeInto(dlg, kSql, "SELECT 1");
    PressBuild(dlg, [&](Dialog& form) {
        Type(form, kSource, u"SQLite3"_s);
        Type(form, kPassword, u"pw"_s);
        Click(form, connectionstring::kOK);
    });
    PressBuild(dlg, [&](Dialog& form) {
        form.ControlAs<QRadioButton>(kUseDsn)->setChecked(true);
        Type(form, kSource, u"Endgames"_s);
        Click(form, connectionstring::kOK);
    });
    EXPECT_EQ(TextOf(dlg, kConnectionString), u"DSN=Endgames;"_s);
    // The latest built string, DSN=Endgames;, holds no password, so these stars are not a mask to
    // resolve and OK returns them literally. If pw were still remembered, the result would end in
    // PWD=pw;.
    TypeInto(dlg, kConnectionString, "DSN=Other;PWD=********;");
    Click(dlg, database::kOK);
    EXPECT_EQ(dlg.m_strConnectionString, u"DSN=Other;PWD=********;"_s);
}

TEST_F(DatabaseBuild, CancelChangesNothingAndSaysNoConnectionWasMade) {
    using namespace connectionstring;
    CDatabaseDlg dlg;
    dlg.show();
    TypeInto(dlg, kConnectionString, "DSN=kept;");
    PressBuild(dlg, [&](Dialog& form) {
        Type(form, kSource, u"PostgreSQL"_s);
        Type(form, kPassword, u"s3cret"_s);
        Click(form, kCancel);
    });
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Unable to connect to the database"});
    EXPECT_EQ(boxes[0].caption.trimmed(), u""_s); // a blank title bar
    EXPECT_EQ(TextOf(dlg, kConnectionString), u"DSN=kept;"_s);
    // Text in the box does not reach the member before OK, not even the text that cancelling
    // leaves in place.
    EXPECT_EQ(dlg.m_strConnectionString, u""_s);
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(DatabaseBuild, TheFormNeedsADriverOrDataSourceName) {
    using namespace connectionstring;
    CDatabaseDlg dlg;
    dlg.show();
    bool stillOpen = false;
    int focus = 0;
    PressBuild(dlg, [&](Dialog& form) {
        // Blanks alone count as no driver, although the server below is given.
        Type(form, kSource, u"  "_s);
        Type(form, kServer, u"db"_s);
        Click(form, connectionstring::kOK);
        stillOpen = form.isVisible();
        focus = FocusedId(form);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focus, kSource);
    // Further boxes are allowed, because PressBuild ends the still open form after the refusal;
    // only the first one belongs to OK.
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Enter the ODBC driver"_s);
    EXPECT_EQ(TextOf(dlg, kConnectionString), u""_s);
}

// Where the connection string with its password came from.
enum class Source { BuiltByTheForm, PresetByTheCaller };

// What the user types into the connection-string box before OK.
struct PasswordEditCase {
    const char* name;
    bool replaceAll; // select the whole text first; else type at its end
    QString typed;
    QString result; // m_strConnectionString after OK
};

void PrintTo(const PasswordEditCase& c, std::ostream* os) {
    *os << c.name;
}

// Pairs each edit with both origins of the password, since the window must remember it in either
// case.
class DatabasePassword
    : public DatabaseBuild,
      public ::testing::WithParamInterface<std::tuple<Source, PasswordEditCase>> {};

TEST_P(DatabasePassword, StaysHiddenAndIsKeptWhileTheMaskIsLeftAsShown) {
    using namespace connectionstring;
    const auto& [source, c] = GetParam();
    CDatabaseDlg dlg;
    dlg.m_strSQL = u"SELECT 1"_s;
    if (source == Source::PresetByTheCaller) {
        // Exactly the string that the form builds from pw;1, braced because of the semicolon, so
        // one expected result serves both sources. It has to be set before show(), which fills the
        // box from the member.
        dlg.m_strConnectionString = u"DRIVER={SQLite3};UID=anna;PWD={pw;1};"_s;
    }
    dlg.show();
    if (source == Source::BuiltByTheForm) {
        PressBuild(dlg, [&](Dialog& form) {
            Type(form, kSource, u"SQLite3"_s);
            Type(form, kUser, u"anna"_s);
            Type(form, kPassword, u"pw;1"_s);
            Click(form, connectionstring::kOK);
        });
    }
    auto* box = dlg.ControlAs<QPlainTextEdit>(kConnectionString);
    EXPECT_EQ(box->toPlainText(), u"DRIVER={SQLite3};UID=anna;PWD=********;"_s);

    box->setFocus(Qt::MouseFocusReason);
    // Ctrl+A selects the text so that typing replaces it; Ctrl+End only moves the cursor behind
    // it, so typing appends.
    QTest::keyClick(box, c.replaceAll ? Qt::Key_A : Qt::Key_End, Qt::ControlModifier);
    // An empty text sends no keys, which leaves the box exactly as shown.
    QTest::keyClicks(box, c.typed);
    QTest::mouseClick(dlg.Control(database::kOK), Qt::LeftButton);

    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.m_strConnectionString, c.result);
}

// The third case types the eight stars by hand together with a new user name, and the old password
// still returns: what counts is the mask standing as the value, not whether that text was left
// untouched.
const PasswordEditCase kPasswordEdits[] = {
    {"LeftAsShown", false, u""_s, u"DRIVER={SQLite3};UID=anna;PWD={pw;1};"_s},
    {"KeywordAppended", false, u"Timeout=5;"_s,
     u"DRIVER={SQLite3};UID=anna;PWD={pw;1};Timeout=5;"_s},
    {"UserRetypedBeforeTheMask", true, u"DRIVER={SQLite3};UID=bert;PWD=********;"_s,
     u"DRIVER={SQLite3};UID=bert;PWD={pw;1};"_s},
    {"PasswordRetyped", true, u"DRIVER={SQLite3};UID=anna;PWD=new;"_s,
     u"DRIVER={SQLite3};UID=anna;PWD=new;"_s},
};

std::string
PasswordCaseName(const ::testing::TestParamInfo<std::tuple<Source, PasswordEditCase>>& info) {
    // Gives names such as Built_KeywordAppended; without the source in front, the two runs of an
    // edit would share one name, which GoogleTest does not accept.
    const char* source = std::get<0>(info.param) == Source::BuiltByTheForm ? "Built" : "Preset";
    return std::string(source) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DatabasePassword,
                         ::testing::Combine(::testing::Values(Source::BuiltByTheForm,
                                                              Source::PresetByTheCaller),
                                            ::testing::ValuesIn(kPasswordEdits)),
                         PasswordCaseName);

struct PastedPasswordCase {
    const char* name;
    QString pasted;
    QString built; // the connection string OK hands back
};

void PrintTo(const PastedPasswordCase& c, std::ostream* os) {
    *os << c.name;
}

class DatabaseFormTyping : public DatabaseBuild,
                           public ::testing::WithParamInterface<PastedPasswordCase> {};

// The user types the driver at once, pastes the password and confirms both windows.
TEST_P(DatabaseFormTyping, TypingStartsInTheFirstFieldAndEdgeBlanksAreBraced) {
    using namespace connectionstring;
    const PastedPasswordCase& c = GetParam();
    CDatabaseDlg dlg;
    dlg.m_strSQL = u"SELECT 1"_s;
    dlg.show();
    int focusAtOpening = 0;
    QString pastedField;
    PressBuild(dlg, [&](Dialog& form) {
        focusAtOpening = FocusedId(form);
        // The keys go to whichever field has the focus, so the driver lands in the right place
        // only if the form opens with the focus on its first field.
        QTest::keyClicks(form.focusWidget(), u"SQLite3"_s);
        auto* password = form.ControlAs<QLineEdit>(kPassword);
        QTest::mouseClick(password, Qt::LeftButton);
        password->setFocus(Qt::MouseFocusReason);
        // Pasted, because a typed Tab key would move the focus to the next field instead of
        // entering a tab character.
        QApplication::clipboard()->setText(c.pasted);
        QTest::keySequence(password, QKeySequence::Paste);
        pastedField = password->text();
        QTest::mouseClick(form.Control(connectionstring::kOK), Qt::LeftButton);
    });
    EXPECT_EQ(focusAtOpening, kSource);
    // Tells a tab lost in the field itself from one lost later while the string is built.
    EXPECT_EQ(pastedField, c.pasted);
    EXPECT_EQ(TextOf(dlg, kConnectionString), u"DRIVER={SQLite3};PWD=********;"_s);
    QTest::mouseClick(dlg.Control(database::kOK), Qt::LeftButton);
    EXPECT_EQ(dlg.m_strConnectionString, c.built);
}

// A tab or blank at either end brings the braces, while the tab inside p\tw does not. The expected
// strings are those after OK; the box shows the same mask for all of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseFormTyping,
    ::testing::Values(
        PastedPasswordCase{"TabInFront", u"\tpw"_s, u"DRIVER={SQLite3};PWD={\tpw};"_s},
        PastedPasswordCase{"TabBehind", u"pw\t"_s, u"DRIVER={SQLite3};PWD={pw\t};"_s},
        PastedPasswordCase{"BlankInFront", u" pw"_s, u"DRIVER={SQLite3};PWD={ pw};"_s},
        PastedPasswordCase{"TabInside", u"p\tw"_s, u"DRIVER={SQLite3};PWD=p\tw;"_s}),
    [](const ::testing::TestParamInfo<PastedPasswordCase>& param) {
        return std::string(param.param.name);
    });

} // namespace
