// The timed repeat mode beside the main window's other windows, driven as a user meets it:
// the main window closes while a cycle asks, and a cycle that falls due while a window of the
// main window is open waits for it to close.

#include "RunFixture.h"

#include "app/FactsDlg.h"
#include "app/QuestionDialogAsker.h"
#include "platform/SingleShotTimer.h"
#include "resources/MainWindowTemplate.h"
#include "support/ModalDriver.h"
#include "support/TimeZone.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

using namespace mainwindow;
using std::chrono::milliseconds;

const std::string kTimesAlone = "START TIME :\tThu Jan  1 00:16:40 1970\n\n"
                                "END TIME   :\tThu Jan  1 00:16:40 1970\n\n";

void Click(QWidget* control) {
    ASSERT_NE(control, nullptr);
    QTest::mouseClick(control, Qt::LeftButton);
}

// A click through the window system, which a modal window that blocks the control's window
// holds back (a click on the widget itself would pass it by). It comes in a turn of the event
// loop of its own, so that a modal loop it opens does not hold up the caller's timer.
void ClickThroughWindow(QWidget* control) {
    ASSERT_NE(control, nullptr);
    QTimer::singleShot(0, control, [control] {
        QWidget* window = control->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(window, control->rect().center()));
    });
}

class ScheduledWindows : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        g_bScheduledMode = true;
        g_nRunIntervalMinutes = 0; // the program's own: each cycle follows the last at once
    }

    ScopedTimeZone zone{"UTC0"};
};

// How the user closes the main window.
struct CloseCase {
    const char* name;
    std::function<void(CKelvarothDlg&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

const CloseCase kCloses[] = {
    {"CloseButton", [](CKelvarothDlg& dlg) { ClickThroughWindow(dlg.Control(kClose)); }},
    // The close box and Alt+F4: the window system's close request, through the window's close
    // event (the click above shows that no modal window holds the main window's input back).
    {"CloseBox",
     [](CKelvarothDlg& dlg) {
         QTimer::singleShot(0, &dlg, [&dlg] { dlg.windowHandle()->close(); });
     }},
};

class ScheduledClose : public ScheduledWindows, public ::testing::WithParamInterface<CloseCase> {
protected:
    QuestionDialogAsker dialogs; // every question in a real question dialog
};

TEST_P(ScheduledClose, ClosingTheMainWindowWhileACycleAsksEndsItsModalRun) {
    questions.Replace(&dialogs);
    CKelvarothDlg dlg;
    bool started = false;
    int questionsSeen = 0;
    QPointer<QDialog> question;
    // The user's hands, from inside whichever modal loop runs.
    QTimer hands;
    hands.setInterval(5);
    QObject::connect(&hands, &QTimer::timeout, [&] {
        if (!dlg.isVisible()) {
            return;
        }
        if (!started) {
            started = true;
            ClickThroughWindow(dlg.Control(kRunScheduled));
            return;
        }
        auto* open = qobject_cast<CFactsDlg*>(QApplication::activeModalWidget());
        if (open == nullptr || open == question || !open->isVisible()) {
            return;
        }
        question = open;
        if (++questionsSeen == 1) {
            ClickThroughWindow(open->Control(IDCANCEL)); // "Abort": the next cycle follows
        } else {
            GetParam().close(dlg);
        }
    });
    // A main window that cannot be closed keeps asking for ever: end the test process.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the main window did not close while the cycle asked";
        std::fflush(stdout);
        std::_Exit(1);
    });
    hands.start();
    watchdog.start(20000);

    const int result = dlg.DoModal();
    hands.stop();
    watchdog.stop();

    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(questionsSeen, 2);
    EXPECT_TRUE(question.isNull()); // the second cycle's question was cancelled and is gone
    // The cycle under way ended as a cancelled question, and no further cycle starts.
    EXPECT_EQ(ReadFile(Path("Kelvaroth.log")), kTimesAlone);
    const auto starts = std::count(hooks.begin(), hooks.end(), "OnConsultationStart");
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "OnConsultationStart"), starts);
}

INSTANTIATE_TEST_SUITE_P(Ways, ScheduledClose, ::testing::ValuesIn(kCloses),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The main window's commands that open a window of their own.
struct OpenerCase {
    const char* name;
    int button;
};

void PrintTo(const OpenerCase& c, std::ostream* os) {
    *os << c.name;
}

const OpenerCase kOpeners[] = {
    {"FactEditor", kViewFacts},
    {"ExplanationViewer", kExplanation},
    {"FileChooser", kBrowseFactFile},
};

class ScheduledWait : public ScheduledWindows, public ::testing::WithParamInterface<OpenerCase> {
protected:
    void SetUp() override {
        ScheduledWindows::SetUp();
        AnswerSafe();
        dlg.show();
    }
    void TearDown() override {
        dlg.EndDialog(IDCANCEL);
        ScheduledWindows::TearDown();
    }
    // Fires the oldest timer.
    void Fire() {
        ASSERT_FALSE(timers.empty());
        std::function<void()> callback = std::move(timers.front().second);
        timers.erase(timers.begin());
        callback();
    }

    std::vector<std::pair<milliseconds, std::function<void()>>> timers;
    ScopedSingleShot singleShot{[this](milliseconds delay, std::function<void()> callback) {
        timers.push_back({delay, std::move(callback)});
    }};
    CKelvarothDlg dlg;
};

TEST_P(ScheduledWait, CycleDueWhileTheWindowIsOpenWaitsForItToClose) {
    Click(dlg.Control(kRunScheduled));
    Fire(); // the first cycle
    ASSERT_EQ(asker.AskedNames().size(), kAllQuestions.size());
    ASSERT_EQ(timers.size(), 1u); // the next one is due at once

    {
        const ModalAction inWindow([this](QDialog&) {
            Fire(); // falls due while the window is open
            EXPECT_EQ(asker.AskedNames().size(), kAllQuestions.size()); // nothing asked
            EXPECT_TRUE(timers.empty());
        });
        Click(dlg.Control(GetParam().button));
    }
    // Once the window has closed the cycle follows.
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers.front().first, milliseconds{0});
    Fire();
    EXPECT_EQ(asker.AskedNames().size(), 2 * kAllQuestions.size());
}

INSTANTIATE_TEST_SUITE_P(Windows, ScheduledWait, ::testing::ValuesIn(kOpeners),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
