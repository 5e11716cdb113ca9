// The seams: message box, file chooser, help opener, clock and process end.

#include "platform/Clock.h"
#include "platform/FileChooser.h"
#include "platform/HelpOpener.h"
#include "platform/MessageBox.h"
#include "platform/ProcessEnd.h"
#include "platform/SingleShotTimer.h"
#include "support/PlatformSeamGuards.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Thrown by the process-end handler in place of ending the process; it carries the status out to
// the test's catch clause.
struct ProcessEnded {
    int status;
};

TEST(Seams, MessageBoxHandlerSeesRequestAndDefaultCaption) {
    std::vector<MessageBoxRequest> shown;
    // The handler writes into shown by reference, so shown is declared before the guard and
    // outlives it. What the handler returns is what ShowMessageBox gives its caller.
    ScopedMessageBox messageBox([&](const MessageBoxRequest& request) {
        shown.push_back(request);
        return IDOK;
    });
    // The second call below passes no caption, so it has to fall back on the application name set
    // here. The name is global to the application and is not put back at the end of the test.
    QCoreApplication::setApplicationName(u"Kelvaroth"_s);
    QWidget owner;
    EXPECT_EQ(ShowMessageBox(&owner, u"Enter the Path for Facts"_s, u"Error"_s), IDOK);
    EXPECT_EQ(ShowMessageBox(nullptr, u"Unspecified Error"_s), IDOK);
    // An ASSERT rather than an EXPECT, because the lines below index shown[0] and shown[1] and
    // must not run on a shorter list.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].owner, &owner);
    EXPECT_EQ(shown[0].text, u"Enter the Path for Facts"_s);
    EXPECT_EQ(shown[0].caption, u"Error"_s);
    EXPECT_EQ(shown[0].icon, MessageIcon::None);
    EXPECT_EQ(shown[1].caption, u"Kelvaroth"_s);
}

// The real box with a short text and a long caption is still wide enough for the caption.
TEST(Seams, RealMessageBoxIsWideEnoughForItsCaption) {
    const QString caption = u"Kelvaroth Knowledge Base Consultation"_s;
    // The timer below has to be queued before ShowMessageBox, since that call does not return
    // until the box is closed. The measured width is left here for the checks after the call.
    int width = 0;
    // Runs inside the box's own event loop, once the box is shown.
    QTimer::singleShot(0, [&width] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // qobject_cast gives null for a top-level widget of another kind, and the visibility
            // check passes over a box that is not the one on screen.
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                width = box->width();
                // Closes the box and so ends its event loop; without this the test would wait for
                // a user. The width has to be read before it.
                box->accept();
            }
        }
    });
    EXPECT_EQ(ShowMessageBox(nullptr, u"Hi"_s, caption), IDOK);
    EXPECT_GE(width, CaptionFitWidth(caption));
    // Shows that CaptionFitWidth really depends on the text; a constant result could satisfy the
    // check above without saying anything about the caption.
    EXPECT_GT(CaptionFitWidth(caption), CaptionFitWidth(u"K"_s));
}

TEST(Seams, FileChooserHandlerGetsRequestAndGivesAnswer) {
    FileChooserRequest seen;
    ScopedFileChooser chooser([&](const FileChooserRequest& request) -> std::optional<QString> {
        // The request is copied because the test looks at it after the call that passed it in has
        // returned.
        seen = request;
        return QString(u"/tmp/Picked.cnf"_s);
    });
    const auto chosen =
        ChooseFileToOpen({nullptr, u"Fact Files (*.cnf)|*.cnf||"_s, u"cnf"_s, u"x"_s});
    EXPECT_EQ(chosen, QString(u"/tmp/Picked.cnf"_s));
    EXPECT_EQ(seen.defaultExtension, u"cnf"_s);
    EXPECT_EQ(seen.initialFile, u"x"_s);

    // Replace swaps the handler under the same guard. An empty optional means that no file was
    // chosen, and it must reach the caller as such rather than as an empty path.
    chooser.Replace([](const FileChooserRequest&) { return std::optional<QString>{}; });
    EXPECT_FALSE(ChooseFileToOpen({}).has_value());
}

TEST(NameFiltersFromList, TurnsPairsIntoQtFilters) {
    struct Case {
        const char* list;
        QStringList filters;
    };
    // The list holds a label and a pattern in turn, split by bars. A pattern already shown in the
    // label is not added twice, "*.*" becomes "*", and "*.png;*.bmp" is joined to the bare label
    // as "(*.png *.bmp)". A label without a pattern keeps empty brackets, and an empty list gives
    // no filter.
    const Case cases[] = {
        {"Fact Files (*.cnf)|*.cnf|All Files (*.*)|*.*||",
         {u"Fact Files (*.cnf)"_s, u"All Files (*)"_s}},
        {"Pictures|*.png;*.bmp||", {u"Pictures (*.png *.bmp)"_s}},
        {"", {}},
        {"Dangling|", {u"Dangling ()"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(NameFiltersFromList(QString::fromUtf8(c.list)), c.filters);
    }
}

TEST(Seams, HelpOpenerHandlerGetsPathUnchanged) {
    QString opened;
    // The relative path has to arrive as it was passed, not made absolute, and the handler's true
    // becomes the result of OpenHelpFile.
    ScopedHelpOpener opener([&](const QString& path) {
        opened = path;
        return true;
    });
    EXPECT_TRUE(OpenHelpFile(u"help/Game.html"_s));
    EXPECT_EQ(opened, u"help/Game.html"_s);
}

TEST(Seams, ClockCanBeReplacedAndTicksWrap) {
    {
        // Both guards live in this inner block, so leaving it brings the real clocks back for the
        // checks that follow.
        ScopedCurrentTime time([] { return std::time_t{1000}; });
        ScopedTickCount ticks([] { return std::uint32_t{0xFFFFFFF0u}; });
        EXPECT_EQ(CurrentTime(), 1000);
        const std::uint32_t start = TickCount();
        ticks.Replace([] { return std::uint32_t{0x10u}; });
        // The counter has wrapped between the two readings: 0x10 - 0xFFFFFFF0 is 0x20 modulo 2^32.
        // The cast keeps the difference at 32 bits, so elapsed time stays right across the wrap.
        EXPECT_EQ(static_cast<std::uint32_t>(TickCount() - start), 0x20u);
        EXPECT_EQ(CurrentTime(), 1000); // the calendar clock stays replaced
    }
    // Both real again once their guards are gone.
    const std::time_t now = CurrentTime();
    // One second of slack, since the calendar clock may move on to the next second between the two
    // readings.
    EXPECT_LE(std::abs(now - std::time(nullptr)), 1);
    const std::uint32_t a = TickCount();
    const std::uint32_t b = TickCount();
    // The difference is unsigned, so a counter that ran backwards would show as a huge number and
    // fail here too.
    EXPECT_LT(static_cast<std::uint32_t>(b - a), 1000u);
}

TEST(Seams, ProcessEndGoesThroughHandler) {
    // Throwing leaves EndProcess without returning to its caller, as a real process end would. The
    // FAIL below is reached only if EndProcess does return.
    ScopedProcessEnd processEnd([](int status) { throw ProcessEnded{status}; });
    try {
        EndProcess(3);
        FAIL() << "EndProcess returned";
    } catch (const ProcessEnded& ended) {
        EXPECT_EQ(ended.status, 3);
    }
}

// Processes events until the flag is set, at most a fixed number of rounds.
bool ProcessEventsUntil(const bool& flag) {
    for (int round = 0; round < 100 && !flag; ++round) {
        QCoreApplication::processEvents();
    }
    return flag;
}

TEST(Seams, SingleShotFiresOnceUnlessItsContextIsGone) {
    QObject context;
    int calls = 0;
    bool fired = false;
    StartSingleShot(&context, std::chrono::milliseconds{0}, [&] {
        ++calls;
        fired = true;
    });
    EXPECT_EQ(calls, 0); // not from inside the call
    EXPECT_TRUE(ProcessEventsUntil(fired));
    // Ten more rounds give a timer that repeats by mistake the chance to raise calls above 1.
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(calls, 1);

    auto gone = std::make_unique<QObject>();
    bool firedAfterDestruction = false;
    StartSingleShot(gone.get(), std::chrono::milliseconds{0},
                    [&] { firedAfterDestruction = true; });
    // The context goes after the timer is started but before any event is processed, so the
    // pending callback has to be dropped with it.
    gone.reset();
    bool marker = false;
    // Started later with the same zero delay. Once this one has fired, the dropped callback would
    // have had its turn too, so the last check does not pass merely for lack of waiting.
    StartSingleShot(&context, std::chrono::milliseconds{0}, [&] { marker = true; });
    EXPECT_TRUE(ProcessEventsUntil(marker));
    EXPECT_FALSE(firedAfterDestruction);
}

// A delay beyond what one Qt timer holds (an int of milliseconds) is waited for in steps: the
// timer registered for 30 days waits the longest step (over 24 days), not a delay cut to 32
// bits, and not one that Qt's rounding to whole seconds carries past the int's end.
TEST(Seams, SingleShotSplitsADelayLongerThanOneQtTimer) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);
    // Qt's single-shot timer objects are looked for among the dispatcher's children. The snapshot
    // separates those that were there before from the one StartSingleShot adds.
    const QObjectList before = dispatcher->children();
    QObject context;
    bool fired = false;
    StartSingleShot(&context, std::chrono::hours{24 * 30}, [&] { fired = true; });

    std::vector<qint64> intervals;
    for (QObject* child : dispatcher->children()) {
        if (!before.contains(child)) {
            for (const QAbstractEventDispatcher::TimerInfo& timer :
                 dispatcher->registeredTimers(child)) {
                intervals.push_back(timer.interval);
            }
        }
    }
    ASSERT_EQ(intervals.size(), 1u);
    // 30 days are 2,592,000,000 ms, above the int limit of 2,147,483,647, and would turn negative
    // if cut to 32 bits. The step must therefore lie above 24 days, which are 2,073,600,000 ms,
    // and at or below that limit.
    EXPECT_GT(intervals[0], std::chrono::milliseconds{std::chrono::hours{24 * 24}}.count());
    EXPECT_LE(intervals[0], std::numeric_limits<int>::max());
    QCoreApplication::processEvents();
    EXPECT_FALSE(fired);
}

TEST(Seams, SingleShotHandlerGetsTheDelayWithNegativeAsNone) {
    std::vector<std::chrono::milliseconds> delays;
    ScopedSingleShot singleShot(
        [&](std::chrono::milliseconds delay, std::function<void()> callback) {
            delays.push_back(delay);
            // Running the callback at once lets the test count calls without an event loop or any
            // waiting.
            callback();
        });
    int calls = 0;
    // 3,153,600,000,000 ms, far more than an int holds. The handler has to get it in one piece, so
    // the splitting into steps belongs to the real timer alone.
    const std::chrono::milliseconds longest{std::chrono::hours{24 * 365 * 100}};
    for (const std::chrono::milliseconds delay :
         {std::chrono::milliseconds{420000}, std::chrono::milliseconds{-5}, longest}) {
        StartSingleShot(nullptr, delay, [&] { ++calls; });
    }
    EXPECT_EQ(delays,
              (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds{420000},
                                                      std::chrono::milliseconds{0}, longest}));
    EXPECT_EQ(calls, 3);
}

} // namespace
