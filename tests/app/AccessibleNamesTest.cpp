// What a screen reader says for each control as the user tabs through a window of each kind:
// buttons by their text without the "&" marker, a field by the static text before it.

#include "app/FactsDlg.h"
#include "app/KelvarothDlg.h"
#include "dialogs/ConditionEntry.h"
#include "dialogs/FactFile.h"
#include "dialogs/SocketDlg.h"
#include "platform/AppFont.h"
#include "resources/QuestionTemplate.h"
#include "runtime/RuntimeState.h"
#include "runtime/Values.h"
#include "support/CaseNames.h"
#include "support/PlatformSeamGuards.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One stop of the Tab order: the control's object name and what a reader says for it.
using Stop = std::pair<std::string, std::string>;
using Stops = std::vector<Stop>;

std::string SpokenName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? std::string("<none>")
                                 : accessible->text(QAccessible::Name).toStdString();
}

// Tabs once round the window from the control that has the focus when it opens.
Stops TabRound(QWidget& window) {
    QApplication::setActiveWindow(&window);
    QWidget* first = window.focusWidget();
    Stops stops;
    QWidget* current = first;
    while (current != nullptr && stops.size() < 40) {
        stops.emplace_back(current->objectName().toStdString(), SpokenName(current));
        QTest::keyClick(current, Qt::Key_Tab);
        current = window.focusWidget();
        if (current == first) {
            break;
        }
    }
    return stops;
}

std::unique_ptr<Dialog> MainWindow() {
    return std::make_unique<CKelvarothDlg>();
}

std::unique_ptr<Dialog> QuestionDialog() {
    auto dlg = std::make_unique<CFactsDlg>();
    dlg->m_strName = QStringLiteral("KRKInLine");
    dlg->m_strQuestion = QStringLiteral("Are the kings and the rook in line?");
    dlg->m_nType = kTypeString;
    dlg->m_bMultiValued = true;
    dlg->m_arrValues = {QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    return dlg;
}

std::unique_ptr<Dialog> FactEditor() {
    auto editor = std::make_unique<CFactFile>();
    editor->SetFacts({});
    return editor;
}

std::unique_ptr<Dialog> ConditionPicker() {
    CConditionEntry::SetData({}, {});
    return std::make_unique<CConditionEntry>();
}

std::unique_ptr<Dialog> SocketSettings() {
    return std::make_unique<CSocketDlg>();
}

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<Dialog>()> make;
    Stops stops;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class AccessibleNames : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        ResetRuntimeState();
        CFactsDlg::ResetStorage();
        SetApplicationFont();
    }
    void TearDown() override {
        CFactFile::ResetStorage();
        CFactsDlg::ResetStorage();
        ResetRuntimeState();
    }
    std::vector<MessageBoxRequest> boxes;
    ScopedMessageBox messageBox{RecordingBoxes(boxes)};
};

TEST_P(AccessibleNames, EachTabStopIsNamed) {
    const WindowCase& c = GetParam();
    std::unique_ptr<Dialog> window = c.make();
    window->show();
    const Stops stops = TabRound(*window);
    EXPECT_EQ(stops, c.stops);
    window->EndDialog(IDCANCEL);
}

// Fields whose static text follows them in the template have no label: they stay unnamed, as
// on the platform the templates come from. A combo box on Linux says its current value.
INSTANTIATE_TEST_SUITE_P(
    WindowKinds, AccessibleNames,
    ::testing::Values(
        WindowCase{"MainWindow",
                   MainWindow,
                   {{"id1", "Run"},
                    {"id1014", "View Facts"},
                    {"id1015", "Explanation"},
                    {"id2", "Close"},
                    {"id1018", "Use Fact File"},
                    {"id1019", ""},
                    {"id1020", "....."}}},
        // The prompt names the list of values, in the words it has for this question.
        WindowCase{"QuestionDialog",
                   QuestionDialog,
                   {{"id1003", "FALSE"},
                    {"id5", "Add"},
                    {"id6", "Delete"},
                    {"id1008", ""},
                    {"id3", "View Facts"},
                    {"id4", "Explanation"},
                    {"id2", "Abort"},
                    {"id1", "OK"},
                    {"id1000", ""},
                    {"id1005", "Select a character value"}}},
        WindowCase{"FactEditor",
                   FactEditor,
                   {{"id6", "Clear Action"},
                    {"id3", "Add"},
                    {"id4", "Delete"},
                    {"id5", "Clear Facts"},
                    {"id1", "OK"},
                    {"id2", "Cancel"},
                    {"id1016", ""}}},
        WindowCase{"ConditionPicker",
                   ConditionPicker,
                   {{"id1036", ""},
                    {"id1037", ""},
                    {"id1038", ""},
                    {"id1008", ""},
                    {"id1039", ""},
                    {"id1", "OK"},
                    {"id2", "Cancel"},
                    {"id1040", "Select"}}},
        WindowCase{
            "SocketSettings",
            SocketSettings,
            {{"id1028", ""}, {"id1029", ""}, {"id1030", ""}, {"id1", "OK"}, {"id2", "Exit"}}}),
    CaseNameField{});

} // namespace
