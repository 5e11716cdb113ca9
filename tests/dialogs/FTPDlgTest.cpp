// The FTP settings window: the refusals of OK, the texts it hands back, and the exit flag.

#include "dialogs/FTPDlg.h"
#include "DialogTestFixture.h"
#include "resources/FTPTemplate.h"

#include <QLineEdit>

#include <ostream>

using namespace Qt::StringLiterals;
using namespace ftp;

namespace {

// The four texts in the order the cases brace-initialise them: server, user, password, folder.
// They are plain pointers into string literals and own nothing.
struct Typed {
    const char* server;
    const char* user;
    const char* password;
    const char* folder;
};

// Replaces the text of all four edits, so an empty string also clears a preset that the window
// opened with.
void TypeInto(CFTPDlg& dlg, const Typed& t) {
    dlg.ControlAs<QLineEdit>(kServer)->setText(QString::fromUtf8(t.server));
    dlg.ControlAs<QLineEdit>(kUser)->setText(QString::fromUtf8(t.user));
    dlg.ControlAs<QLineEdit>(kPassword)->setText(QString::fromUtf8(t.password));
    dlg.ControlAs<QLineEdit>(kFolder)->setText(QString::fromUtf8(t.folder));
}

// One run of the OK button. An accepted case gives 0 for focus, which is not compared; a refused
// one names the edit that must end up with the focus.
struct OkCase {
    const char* name;
    Typed typed;
    const char* message; // "" = accepted
    int focus;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const OkCase& c, std::ostream* os) {
    *os << c.name;
}

class FTPOk : public DialogTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(FTPOk, RefusesTheFirstMissingEntryOrReturnsTheTextsAsTyped) {
    const OkCase& c = GetParam();
    CFTPDlg dlg;
    // Starting from true makes both outcomes visible: an accepted OK has to clear the flag, a
    // refused OK has to leave it set.
    dlg.m_bExit = true; // as an earlier run left it
    int result = 0;
    bool openAfterOk = false;
    int focus = 0;
    result = RunModal(dlg, [&] {
        TypeInto(dlg, c.typed);
        // The focus starts on the Exit button, away from the edits, so finding it on one of them
        // afterwards shows that the refusal moved it there.
        dlg.Control(kExit)->setFocus();
        Click(dlg, kOK);
        // Visibility and focus are read inside the action, while the window is still running;
        // after RunModal returns they would no longer tell whether OK had kept it open.
        openAfterOk = dlg.isVisible();
        focus = FocusedId(dlg);
    });
    if (*c.message == '\0') {
        // The streamed front() is evaluated only when the expectation fails, which is exactly when
        // there is a box to quote.
        EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
        EXPECT_EQ(result, IDOK);
        EXPECT_FALSE(dlg.m_bExit);
        // The comparison is with the typed text, blanks included: "  host  " must come back as "
        // host  ", although blanks are ignored when OK checks for a missing entry.
        EXPECT_EQ(dlg.m_strServer.toStdString(), c.typed.server);
        EXPECT_EQ(dlg.m_strUser.toStdString(), c.typed.user);
        EXPECT_EQ(dlg.m_strPassword.toStdString(), c.typed.password);
        EXPECT_EQ(dlg.m_strFolder.toStdString(), c.typed.folder);
        return;
    }
    EXPECT_TRUE(openAfterOk);
    // Comparing the whole list also proves that only one box came up, even for AllEmpty, where
    // server and folder are both missing. It is an ASSERT because boxes[0] is read next.
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(boxes[0].caption, u"Kelvaroth"_s);
    EXPECT_EQ(boxes[0].owner, &dlg);
    EXPECT_EQ(boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(focus, c.focus);
    EXPECT_TRUE(dlg.m_bExit);
}

constexpr char kServerMessage[] = "Server name should not be empty";
constexpr char kUserMessage[] = "User name should not be empty";
constexpr char kFolderMessage[] = "Folder name should not be empty";

// The cases fix the order of the checks: server, then user, then folder. {"host", "", "pw", ""}
// lacks both user and folder but is refused for the user. A user is demanded only with a password,
// and a password of three blanks counts as none, so {"host", "", "   ", "/pub"} passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FTPOk,
    ::testing::Values(
        OkCase{"AllEmpty", {"", "", "", ""}, kServerMessage, kServer},
        OkCase{"ServerOfBlanksAndTabs", {" \t ", "u", "p", "f"}, kServerMessage, kServer},
        OkCase{"PasswordWithoutUser", {"host", "", "pw", ""}, kUserMessage, kUser},
        OkCase{"FolderMissing", {"host", "anna", "pw", ""}, kFolderMessage, kFolder},
        OkCase{"FolderOfBlanks", {"host", "", "", "  "}, kFolderMessage, kFolder},
        OkCase{"NoLoginAtAll", {"host", "", "", "/pub"}, "", 0},
        OkCase{"UserWithoutPassword", {"host", "anna", "", "/pub"}, "", 0},
        OkCase{"PasswordOfBlanksIsNone", {"host", "", "   ", "/pub"}, "", 0},
        OkCase{"BlanksKeptAsTyped", {"  host  ", "anna ", " pw", " /pub "}, "", 0}),
    [](const ::testing::TestParamInfo<OkCase>& param) { return std::string(param.param.name); });

class FTPDlgTest : public DialogTest {};

TEST_F(FTPDlgTest, OpensOnThePresetsWithTheFocusInTheServerNameAndThePasswordMasked) {
    CFTPDlg dlg;
    dlg.m_strServer = u"ftp.example.org"_s;
    dlg.m_strPassword = u"s3cret"_s;
    RunModal(dlg, [&] {
        EXPECT_EQ(dlg.ControlAs<QLineEdit>(kServer)->text(), u"ftp.example.org"_s);
        EXPECT_EQ(dlg.ControlAs<QLineEdit>(kPassword)->text(), u"s3cret"_s);
        EXPECT_EQ(dlg.ControlAs<QLineEdit>(kPassword)->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dlg.ControlAs<QLineEdit>(kUser)->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(FocusedId(dlg), kServer);
        Click(dlg, kExit);
    });
}

class FTPLeave : public DialogTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(FTPLeave, SetsTheExitFlagAndKeepsWhatTheMembersHeld) {
    CFTPDlg dlg;
    dlg.m_strFolder = u"/preset"_s;
    const int first = RunModal(dlg, [&] {
        TypeInto(dlg, {"host", "anna", "pw", "/typed"});
        LeaveBy(dlg, GetParam(), dlg.Control(kServer));
    });
    EXPECT_EQ(first, IDCANCEL);
    EXPECT_TRUE(dlg.m_bExit);
    // Nothing ever assigned this member, so it shows that the typed "host" was dropped, just as
    // the folder keeps its preset and not "/typed".
    EXPECT_EQ(dlg.m_strServer, u""_s);
    EXPECT_EQ(dlg.m_strFolder, u"/preset"_s);
    EXPECT_TRUE(boxes.empty());

    // A refused OK leaves its trimmed texts in the members; then the user leaves.
    const int second = RunModal(dlg, [&] {
        // The blank server forces the refusal, while the blanks around the user and folder show
        // whether the trimmed texts reached the members.
        TypeInto(dlg, {"  ", " anna ", "", " /pub "});
        Click(dlg, kOK);
        LeaveBy(dlg, GetParam(), dlg.Control(kServer));
    });
    EXPECT_EQ(second, IDCANCEL);
    EXPECT_EQ(dlg.m_strUser, u"anna"_s);
    EXPECT_EQ(dlg.m_strFolder, u"/pub"_s);

    // The same object accepted at last: no exit any more. It opens on the trimmed texts.
    const int third = RunModal(dlg, [&] {
        EXPECT_EQ(dlg.ControlAs<QLineEdit>(kUser)->text(), u"anna"_s);
        // Only the server is still missing: the folder edit opens on "/pub" from the refused run.
        // The user is retyped with blanks to show that an accepted OK returns " anna " untrimmed,
        // unlike the refused one.
        dlg.ControlAs<QLineEdit>(kServer)->setText(u"host"_s);
        dlg.ControlAs<QLineEdit>(kUser)->setText(u" anna "_s);
        Click(dlg, kOK);
    });
    EXPECT_EQ(third, IDOK);
    EXPECT_FALSE(dlg.m_bExit);
    EXPECT_EQ(dlg.m_strUser, u" anna "_s);
}

INSTANTIATE_TEST_SUITE_P(Ways, FTPLeave,
                         ::testing::Values(Leave::ExitButton, Leave::Escape, Leave::CloseBox),
                         kLeaveNames);

} // namespace
