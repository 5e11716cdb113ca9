// The "Consultation Complete" window: its lists, its buttons' files and its closing.

#include "app/Consultation.h"

#include "dialogs/DialogRunners.h"
#include "resources/ConsultationTemplate.h"
#include "runtime/RuntimeState.h"
#include "support/CaseNames.h"
#include "support/DialogSeamGuards.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace consultation;

namespace {

// Reads the rows in the order the list holds them, so a comparison also checks the sorting.
std::vector<std::string> Lines(const QListWidget* list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i) {
        lines.push_back(list->item(i)->text().toStdString());
    }
    return lines;
}

// The window's inputs live in static storage shared by all windows of the class, so it is reset
// around each test. The editor and the viewer are replaced by recorders, which lets a test click
// the buttons and then inspect what would have been opened.
class ConsultationWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRuntimeState();
        CConsultation::ResetStorage();
    }
    void TearDown() override {
        // A window that has already freed itself leaves a null QPointer, and deleting null does
        // nothing, so no window is freed twice. The windows go before the storage they share is
        // reset.
        for (QPointer<CConsultation>& window : windows) {
            delete window.data();
        }
        CConsultation::ResetStorage();
        ResetRuntimeState();
    }

    // Stores the inputs as the Run command does and opens a window.
    CConsultation* Open(std::vector<std::string> lines, std::string factFile) {
        // Constructed before its inputs are stored, so the constructor cannot pick them up; they
        // only have to be in place before show().
        auto* window = new CConsultation;
        CConsultation::SetSolutionLines(std::move(lines));
        CConsultation::SetNameList({"delta", "Alpha", "charlie", "Bravo"});
        CConsultation::SetGoalNamesAndFolder({"Game"}, "/work/folder");
        CConsultation::SetFactFilePath(std::move(factFile));
        CConsultation::SetConditionCatalog({{"EndGame", "KRKInLine", "TRUE", "0"}});
        window->show();
        windows.emplace_back(window);
        return window;
    }

    std::vector<QPointer<CConsultation>> windows;
    std::vector<FactEditorRun> editorRuns;
    std::vector<ExplanationRun> viewerRuns;
    // Hands the facts back unchanged, like an editor closed without edits. The recorders are
    // declared after the vectors they fill, so they are removed first.
    ScopedFactEditor editor{[this](const FactEditorRun& run) {
        editorRuns.push_back(run);
        return run.facts;
    }};
    ScopedExplanationViewer viewer{
        [this](const ExplanationRun& run) { viewerRuns.push_back(run); }};
};

TEST_F(ConsultationWindow, ListsTheLinesInOrderAndTheNamesSorted) {
    // The last line would move to the top if this list were sorted, and the second starts with 26
    // blanks that must survive.
    const std::vector<std::string> lines{"The Solution for Game are Safe  CNF  90",
                                         std::string(26, ' ') + "Lost  CNF  40", "A first"};
    CConsultation* window = Open(lines, "/f/Facts.cnf");
    EXPECT_EQ(window->windowTitle(), u"Consultation Complete"_s);
    EXPECT_EQ(window->size(), QSize(327, 287));
    EXPECT_EQ(window->m_listSolutionLines, window->Control(kSolutionLines));
    EXPECT_EQ(Lines(window->m_listSolutionLines), lines);
    EXPECT_EQ(Lines(window->m_listNames),
              (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta"}));
    EXPECT_TRUE(window->m_btnViewFacts->isVisible());
    EXPECT_TRUE(window->m_btnExplanation->isVisible());
}

// Opening the second window replaces the shared storage, so the first window's buttons now open
// the second one's files. Its list keeps the lines it was filled with, since those were copied
// into the widget.
TEST_F(ConsultationWindow, ButtonsOpenTheStoredFilesOfTheLatestWindow) {
    CConsultation* older = Open({"The Solution for Game is  Safe CNF 100"}, "/f/mine.cnf");
    Open({"The Solution for Game is  Lost CNF 100"}, "/f/Facts.cnf");
    older->m_btnViewFacts->click();
    older->m_btnExplanation->click();

    EXPECT_EQ(Lines(older->m_listSolutionLines),
              std::vector<std::string>{"The Solution for Game is  Safe CNF 100"});
    ASSERT_EQ(editorRuns.size(), 1u);
    // Not in memory: the editor is to work on the file at the path checked next.
    EXPECT_FALSE(editorRuns[0].inMemory);
    EXPECT_EQ(editorRuns[0].factsPath, "/f/Facts.cnf");
    EXPECT_EQ(editorRuns[0].goalNames, std::vector<std::string>{"Game"});
    EXPECT_EQ(editorRuns[0].catalog, (ConditionCatalog{{"EndGame", "KRKInLine", "TRUE", "0"}}));
    ASSERT_EQ(viewerRuns.size(), 1u);
    EXPECT_FALSE(viewerRuns[0].inMemory);
    EXPECT_EQ(viewerRuns[0].folder, "/work/folder");
}

// The flags are set before the window opens, and the reset in TearDown keeps them from reaching
// other tests. The cancel button does not depend on them, so the window can still be closed.
TEST_F(ConsultationWindow, DisplayFlagsHideTheButtons) {
    g_bFactFileUi = false;
    g_bExplanationUi = false;
    CConsultation* window = Open({}, "");
    EXPECT_FALSE(window->m_btnViewFacts->isVisible());
    EXPECT_FALSE(window->m_btnExplanation->isVisible());
    EXPECT_TRUE(window->Control(kCancel)->isVisible());
    EXPECT_EQ(window->m_listSolutionLines->count(), 0);
}

struct CloseCase {
    const char* name;
    std::function<void(CConsultation&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the same check for each way of closing the window.
class ConsultationClosing : public ConsultationWindow,
                            public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ConsultationClosing, FreesTheWindow) {
    QPointer<CConsultation> window = Open({"line"}, "");
    GetParam().close(*window);
    // No event loop runs in the test, so a deletion requested with deleteLater would stay pending;
    // this delivers it at once. The QPointer then turns null by itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ConsultationClosing,
    ::testing::Values(
        CloseCase{"Cancel", [](CConsultation& w) { w.ControlAs<QPushButton>(kCancel)->click(); }},
        CloseCase{"Escape",
                  [](CConsultation& w) {
                      // Sent to the list rather than to the window, as when the list has the
                      // focus: Qt passes a key event that a child does not accept on to its
                      // parent.
                      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                      QApplication::sendEvent(w.Control(kSolutionLines), &escape);
                  }},
        CloseCase{"CloseBox", [](CConsultation& w) { w.close(); }}),
    CaseNameField{});

} // namespace
