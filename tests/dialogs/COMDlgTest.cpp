// The serial-port settings window: its sorted lists, the selection by the preset texts, and
// what OK and the ways out leave in the members.

#include "dialogs/COMDlg.h"
#include "DialogTestFixture.h"
#include "resources/COMTemplate.h"

#include <QComboBox>

#include <array>
#include <ostream>

using namespace com;

namespace {

// Port, baud rate, parity, data bits, stop bits.
using Settings = std::array<const char*, 5>;
// The order matches the fields of Settings, so one index finds both a list and its expected text.
constexpr std::array<int, 5> kLists{kPort, kBaudRate, kParity, kDataBits, kStopBits};

// Call this before RunModal, because the selections shown on opening come from these members.
void Preset(CCOMDlg& dlg, const Settings& s) {
    dlg.m_strPort = QString::fromUtf8(s[0]);
    dlg.m_strBaudRate = QString::fromUtf8(s[1]);
    dlg.m_strParity = QString::fromUtf8(s[2]);
    dlg.m_strDataBits = QString::fromUtf8(s[3]);
    dlg.m_strStopBits = QString::fromUtf8(s[4]);
}

// Strings are returned because arrays of const char* would compare addresses instead of
// characters.
std::array<std::string, 5> Members(const CCOMDlg& dlg) {
    return {dlg.m_strPort.toStdString(), dlg.m_strBaudRate.toStdString(),
            dlg.m_strParity.toStdString(), dlg.m_strDataBits.toStdString(),
            dlg.m_strStopBits.toStdString()};
}

std::array<std::string, 5> Strings(const Settings& s) {
    return {s[0], s[1], s[2], s[3], s[4]};
}

std::vector<std::string> Entries(const QComboBox& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.count(); ++i) {
        entries.push_back(list.itemText(i).toStdString());
    }
    return entries;
}

// The shown texts serve twice: as what the lists display and as what OK must leave in the members.
struct PresetCase {
    const char* name;
    Settings preset;
    Settings shown; // the selected entry of each list; "" = none
};

void PrintTo(const PresetCase& c, std::ostream* os) {
    *os << c.name;
}

class COMPresets : public DialogTest, public ::testing::WithParamInterface<PresetCase> {};

// A preset selects an entry only if the entry begins with it. "COM" finds COM1, the first in
// sorted order, and "COM10" passes over COM1, which is shorter. "COM11" finds nothing although
// COM1 begins it. An empty preset selects nothing, though it begins any entry.
TEST_P(COMPresets, SelectTheFirstEntryBeginningWithTheTextAndOkReturnsTheSelections) {
    const PresetCase& c = GetParam();
    CCOMDlg dlg;
    Preset(dlg, c.preset);
    std::array<std::string, 5> shown;
    const int result = RunModal(dlg, [&] {
        for (std::size_t i = 0; i < kLists.size(); ++i) {
            // With no selection the current text is empty, which is how "" in the table stands for
            // none.
            shown[i] = dlg.ControlAs<QComboBox>(kLists[i])->currentText().toStdString();
        }
        EXPECT_EQ(FocusedId(dlg), kPort);
        Click(dlg, kOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown, Strings(c.shown));
    // OK stores the entry, not the preset: "com2" comes back as "COM2", and an unmatched "300"
    // comes back empty.
    EXPECT_EQ(Members(dlg), Strings(c.shown));
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, COMPresets,
    ::testing::Values(
        PresetCase{"Untouched", {"", "", "", "", ""}, {"", "", "", "", ""}},
        PresetCase{"Exact", {"COM1", "9600", "None", "8", "1"}, {"COM1", "9600", "None", "8", "1"}},
        PresetCase{"TenIsNotOne",
                   {"COM10", "38400", "Odd", "5", "2"},
                   {"COM10", "38400", "Odd", "5", "2"}},
        PresetCase{"LetterCaseIgnored",
                   {"com2", "19200", "even", "6", "1"},
                   {"COM2", "19200", "Even", "6", "1"}},
        PresetCase{
            "NoEntryBeginsWithIt", {"COM11", "300", "Mark", "9", "1.5"}, {"", "", "", "", ""}},
        PresetCase{"BeginningOnly", {"COM", "", "N", "", ""}, {"COM1", "", "None", "", ""}}),
    [](const ::testing::TestParamInfo<PresetCase>& param) {
        // GoogleTest builds test names from this text, so case names must be unique and free of
        // blanks and punctuation.
        return std::string(param.param.name);
    });

class COMDlgTest : public DialogTest {};

// Sorting is by text, not by number, so COM10 comes before COM2 and 19200 before 4800.
TEST_F(COMDlgTest, ListsShowTheirEntriesSortedAndOnceOnEveryRun) {
    const std::vector<std::vector<std::string>> expected{
        {"COM1", "COM10", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9"},
        {"19200", "38400", "4800", "9600"},
        {"Even", "None", "Odd"},
        {"5", "6", "7", "8"},
        {"1", "2"}};
    CCOMDlg dlg;
    dlg.m_strParity = QStringLiteral("Odd");
    // The same dialog object opens twice. Entries left over from the first run would show up as
    // duplicates in the second, and "Odd" must survive the first OK to be selected again.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        std::vector<std::vector<std::string>> shown;
        QString parity;
        RunModal(dlg, [&] {
            for (int id : kLists) {
                shown.push_back(Entries(*dlg.ControlAs<QComboBox>(id)));
            }
            parity = dlg.ControlAs<QComboBox>(kParity)->currentText();
            Click(dlg, kOK);
        });
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(parity, QStringLiteral("Odd"));
        // A list nobody touched leaves its member empty instead of taking the first entry.
        EXPECT_EQ(dlg.m_strPort, QString());
    }
}

class COMLeave : public DialogTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(COMLeave, KeepsThePresetsWhateverWasPicked) {
    CCOMDlg dlg;
    const Settings preset{"COM3", "4800", "Odd", "7", "2"};
    Preset(dlg, preset);
    const int result = RunModal(dlg, [&] {
        for (int id : kLists) {
            // Index 0 gives COM1, 19200, Even, 5 and 1, each different from its preset, so a pick
            // that leaked into any member would be noticed.
            dlg.ControlAs<QComboBox>(id)->setCurrentIndex(0);
        }
        LeaveBy(dlg, GetParam(), dlg.Control(kPort));
    });
    // All three ways out must give the same result code.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Members(dlg), Strings(preset));
}

INSTANTIATE_TEST_SUITE_P(Ways, COMLeave,
                         ::testing::Values(Leave::ExitButton, Leave::Escape, Leave::CloseBox),
                         kLeaveNames);

} // namespace
