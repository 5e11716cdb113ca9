// The socket settings window: the port read, the refusals of OK, the socket type, and the
// exit flag.

#include "dialogs/SocketDlg.h"
#include "DialogTestFixture.h"
#include "resources/SocketTemplate.h"

#include <QComboBox>
#include <QLineEdit>

#include <ostream>

using namespace Qt::StringLiterals;
using namespace socketdlg;

namespace {

constexpr char kWholeNumber[] = "Please enter a whole number.";
constexpr char kHostMessage[] = "Host name should not be empty";
constexpr char kRangeMessage[] = "Port Number range should 1-30000";

// One press of OK: what is typed, and what must be left afterwards. For an accepted case the
// message is empty and the focus is not checked.
struct OkCase {
    const char* name;
    const char* host;
    const char* port;
    const char* type;    // the entry picked; "" = none
    const char* message; // "" = accepted
    // The control that has the focus after a refusal; 0 in the accepted cases.
    int focus;
    int portRead; // m_nPort afterwards
    // m_nSocketType afterwards: 1 for Stream, 2 for Datagram or no entry, 0 if OK was refused
    // before it set the type.
    int socketType;
    // A pasted text that is no number: OK goes on with the port read before, and the closing
    // read refuses the field once more.
    std::size_t boxCount = 1;
};

void PrintTo(const OkCase& c, std::ostream* os) {
    *os << c.name;
}

class SocketOk : public DialogTest, public ::testing::WithParamInterface<OkCase> {};

// The outcome is collected while the window is open and compared after RunModal returns. The port
// is compared in both branches, because a refused OK may already have stored it.
TEST_P(SocketOk, RefusesOrReturnsHostPortAndType) {
    const OkCase& c = GetParam();
    CSocketDlg dlg;
    dlg.m_nPort = 7; // the preset that a refused read keeps
    bool openAfterOk = false;
    int focus = 0;
    QString selected;
    const int result = RunModal(dlg, [&] {
        dlg.ControlAs<QLineEdit>(kHost)->setText(QString::fromUtf8(c.host));
        // setText puts the text in without asking a validator, which is how letters such as "8x"
        // get into the field.
        dlg.ControlAs<QLineEdit>(kPort)->setText(QString::fromUtf8(c.port));
        auto* types = dlg.ControlAs<QComboBox>(kSocketType);
        // For the empty type findText gives -1, and that index leaves the box without a selection.
        types->setCurrentIndex(types->findText(QString::fromUtf8(c.type)));
        // Moves the focus away from both fields, so that the focus found after OK was put there by
        // the refusal.
        dlg.Control(kExit)->setFocus();
        Click(dlg, kOK);
        openAfterOk = dlg.isVisible();
        focus = FocusedId(dlg);
        selected = dlg.ControlAs<QLineEdit>(kPort)->selectedText();
    });
    EXPECT_EQ(dlg.m_nPort, c.portRead);
    if (*c.message == '\0') {
        // The text after << is evaluated only if the check fails, that is when there is a box, so
        // front() never meets an empty list.
        EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_strHost.toStdString(), c.host);
        EXPECT_EQ(dlg.m_strSocketType.toStdString(), c.type);
        EXPECT_EQ(dlg.m_nSocketType, c.socketType);
        EXPECT_FALSE(dlg.m_bExit);
        return;
    }
    EXPECT_TRUE(openAfterOk);
    // The same message is expected boxCount times. The assertion also guards the access to
    // boxes[0] below.
    ASSERT_EQ(BoxTexts(), std::vector<std::string>(c.boxCount, c.message));
    EXPECT_EQ(boxes[0].caption, u"Kelvaroth"_s);
    EXPECT_EQ(boxes[0].owner, &dlg);
    EXPECT_EQ(focus, c.focus);
    EXPECT_EQ(dlg.m_nSocketType, c.socketType);
    // A refused read selects the whole text of the port, so that typing replaces it. For the empty
    // port the selection is empty as well.
    if (std::string(c.message) == kWholeNumber) {
        EXPECT_EQ(selected.toStdString(), c.port);
    }
}

// The cases fix the order of the checks. The port is read first: an empty port is reported
// although the host is empty too. Then comes the host, then the range: an empty host with port 0
// gives only the host message, with 0 already stored. 99999999999 is clamped to 2147483647 and
// then fails the range. "8x" keeps the preset 7, which is in range, so OK gets as far as setting
// type 2 before the closing read refuses again.
INSTANTIATE_TEST_SUITE_P(
    Cases, SocketOk,
    ::testing::Values(OkCase{"EmptyPortOnlyTheReadSaysSo", "", "", "", kWholeNumber, kPort, 7, 0},
                      OkCase{"PastedLetters", "host", "8x", "", kWholeNumber, kPort, 7, 2, 2},
                      OkCase{"HostOfBlanksAndTabs", " \t ", "80", "", kHostMessage, kHost, 80, 0},
                      OkCase{"HostBeforeRange", "", "0", "", kHostMessage, kHost, 0, 0},
                      OkCase{"PortZero", "host", "0", "", kRangeMessage, kPort, 0, 0},
                      OkCase{"PortAboveRange", "host", "30001", "", kRangeMessage, kPort, 30001, 0},
                      OkCase{"PortOverflowsAndIsClamped", "host", "99999999999", "", kRangeMessage,
                             kPort, 2147483647, 0},
                      OkCase{"LowestPort", "host", "1", "Stream", "", 0, 1, 1},
                      OkCase{"HighestPort", "host", "30000", "Datagram", "", 0, 30000, 2},
                      OkCase{"NoTypeIsDatagram", "host", "80", "", "", 0, 80, 2},
                      OkCase{"HostKeptAsTyped", "  host  ", "080", "Stream", "", 0, 80, 1}),
    [](const ::testing::TestParamInfo<OkCase>& param) { return std::string(param.param.name); });

// A type set before the window opens, and the entry that must then be selected and saved.
struct TypeCase {
    const char* name;
    const char* preset;
    const char* selected; // "" = none
};

void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.name;
}

class SocketType : public DialogTest, public ::testing::WithParamInterface<TypeCase> {};

// An entry is selected if it begins with the preset, whatever the case: "d" finds Datagram. "
// Stream" and "Streams" find nothing, since no entry begins with them, and an empty preset does
// not pick the first entry. OK then replaces the preset by the full entry, or by an empty text if
// none is selected.
TEST_P(SocketType, SelectsByTheBeginningOfThePresetAndOkSavesTheEntry) {
    const TypeCase& c = GetParam();
    CSocketDlg dlg;
    dlg.m_strSocketType = QString::fromUtf8(c.preset);
    dlg.m_strHost = u"host"_s;
    dlg.m_nPort = 80;
    QString shown;
    QString member;
    std::vector<QString> entries;
    const int result = RunModal(dlg, [&] {
        auto* types = dlg.ControlAs<QComboBox>(kSocketType);
        shown = types->currentText();
        // Copied before OK, which overwrites the member.
        member = dlg.m_strSocketType;
        for (int i = 0; i < types->count(); ++i) {
            entries.push_back(types->itemText(i));
        }
        Click(dlg, kOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown.toStdString(), c.selected);
    EXPECT_EQ(member.toStdString(), c.preset); // opening writes no member
    EXPECT_EQ(entries, (std::vector<QString>{u"Datagram"_s, u"Stream"_s}));
    EXPECT_EQ(dlg.m_strSocketType.toStdString(), c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, SocketType,
    ::testing::Values(TypeCase{"Stream", "Stream", "Stream"},
                      TypeCase{"Datagram", "Datagram", "Datagram"},
                      TypeCase{"LowerCase", "stream", "Stream"},
                      TypeCase{"OneLetter", "d", "Datagram"}, TypeCase{"S", "s", "Stream"},
                      TypeCase{"Beginning", "Data", "Datagram"},
                      TypeCase{"BlankInFront", " Stream", ""}, TypeCase{"Longer", "Streams", ""},
                      TypeCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<TypeCase>& param) { return std::string(param.param.name); });

class SocketDlgTest : public DialogTest {};

// Both fields are wrong at first, and each OK names only the first fault: the empty host, then,
// with a host typed, port 0.
TEST_F(SocketDlgTest, OpensWithPortZeroAndTheFocusInTheHostName) {
    CSocketDlg dlg;
    RunModal(dlg, [&] {
        EXPECT_EQ(dlg.ControlAs<QLineEdit>(kHost)->text(), u""_s);
        EXPECT_EQ(dlg.ControlAs<QLineEdit>(kPort)->text(), u"0"_s);
        EXPECT_EQ(dlg.ControlAs<QComboBox>(kSocketType)->currentIndex(), -1);
        EXPECT_EQ(FocusedId(dlg), kHost);
        Click(dlg, kOK);
        dlg.ControlAs<QLineEdit>(kHost)->setText(u"host"_s);
        Click(dlg, kOK);
        // Both OKs were refused, so the window is still open and needs Exit to end the run.
        Click(dlg, kExit);
    });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kHostMessage, kRangeMessage}));
}

class SocketLeave : public DialogTest, public ::testing::WithParamInterface<Leave> {};

// Opens the same object twice. What a refused OK already stored survives leaving the window, and
// the second run continues from it.
TEST_P(SocketLeave, SetsTheExitFlagWhichAnAcceptedOkClearsAgain) {
    CSocketDlg dlg;
    const int first = RunModal(dlg, [&] {
        dlg.ControlAs<QLineEdit>(kHost)->setText(u" host "_s);
        Click(dlg, kOK); // refused for port 0, after the host was read and trimmed
        // Index 1 is Stream. The pick is never taken over, because the window is left without an
        // accepted OK; the two type members checked below keep their initial values.
        dlg.ControlAs<QComboBox>(kSocketType)->setCurrentIndex(1);
        LeaveBy(dlg, GetParam(), dlg.Control(kHost));
    });
    EXPECT_EQ(first, IDCANCEL);
    EXPECT_TRUE(dlg.m_bExit);
    EXPECT_EQ(dlg.m_strHost, u"host"_s);
    EXPECT_EQ(dlg.m_strSocketType, u""_s);
    EXPECT_EQ(dlg.m_nSocketType, 0);

    // Only the port is typed, so the host has to come from the member, in the trimmed form the
    // refused OK left. The accepted OK must also reset the exit flag set by the first run.
    const int second = RunModal(dlg, [&] {
        dlg.ControlAs<QLineEdit>(kPort)->setText(u"21"_s);
        Click(dlg, kOK);
    });
    EXPECT_EQ(second, IDOK);
    EXPECT_FALSE(dlg.m_bExit);
    EXPECT_EQ(dlg.m_strHost, u"host"_s);
    EXPECT_EQ(dlg.m_nPort, 21);
}

INSTANTIATE_TEST_SUITE_P(Ways, SocketLeave,
                         ::testing::Values(Leave::ExitButton, Leave::Escape, Leave::CloseBox),
                         kLeaveNames);

} // namespace
