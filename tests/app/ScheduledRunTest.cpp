// The timed repeat mode on the main window: its cycles, their run log and files, the pause,
// the exclusion of Run and cycles, and the failure handling. The timer is the test's: a test
// fires the cycle that is due instead of waiting for it.

#include "RunFixture.h"

#include "platform/SingleShotTimer.h"
#include "resources/MainWindowTemplate.h"
#include "runtime/Errors.h"
#include "support/TimeZone.h"

#include <QPushButton>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <new>
#include <utility>

namespace {

using std::chrono::milliseconds;

// The main window with its commands callable directly.
class ScheduledDlg : public CKelvarothDlg {
public:
    void Run() { OnOK(); }
    void ClickRunScheduled() { ControlAs<QPushButton>(mainwindow::kRunScheduled)->click(); }
};

// The question interface of the fixture, with a step of the test's own before each question.
class InterceptingAsker : public QuestionAsker {
public:
    explicit InterceptingAsker(QuestionAsker& inner) : m_inner(inner) {}
    QuestionReply Ask(const QuestionRequest& request) override {
        if (before) {
            std::exchange(before, {})(request); // once
        }
        return m_inner.Ask(request);
    }
    std::function<void(const QuestionRequest&)> before;

private:
    QuestionAsker& m_inner;
};

const std::string kSafeLine = "The Solution for Game is  Safe CNF 100";

class ScheduledRun : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        g_bScheduledMode = true;
        // Calendar time and the monotonic tick count go their own ways.
        currentTime.Replace([this] { return now; });
        tickCount.Replace([this] { return ticks; });
        questions.Replace(&intercepting);
        dlg.show();
        hooks.clear();
    }
    void TearDown() override {
        dlg.EndDialog(IDCANCEL);
        RunFixture::TearDown();
    }

    // The delays of the timers that have not fired.
    std::vector<milliseconds> Pending() const {
        std::vector<milliseconds> delays;
        for (const auto& timer : timers) {
            delays.push_back(timer.first);
        }
        return delays;
    }
    // Fires the oldest timer.
    void Fire() {
        ASSERT_FALSE(timers.empty());
        std::function<void()> callback = std::move(timers.front().second);
        timers.erase(timers.begin());
        callback();
    }
    // The cycle's consultation takes this long: the clock moves on in its end hook.
    void CycleTakes(std::time_t calendarSeconds, std::uint32_t tickMilliseconds) {
        hookObserver.Replace([=, this](const char* hook) {
            hooks.emplace_back(hook);
            if (hooks.back() == "OnConsultationEnd") {
                now += calendarSeconds;
                ticks += tickMilliseconds;
            }
        });
    }

    ScopedTimeZone zone{"UTC0"}; // texts of local time are the same on every machine
    std::uint32_t ticks = 50000;
    std::vector<std::pair<milliseconds, std::function<void()>>> timers;
    ScopedSingleShot singleShot{[this](milliseconds delay, std::function<void()> callback) {
        timers.push_back({delay, std::move(callback)});
    }};
    InterceptingAsker intercepting{asker};
    ScheduledDlg dlg;
};

TEST_F(ScheduledRun, CycleLogsItsTimesAndSolutionAndPausesForTheRestOfTheInterval) {
    AnswerSafe();
    g_nRunIntervalMinutes = 10;
    CycleTakes(180, 180000); // three minutes
    dlg.ClickRunScheduled();
    EXPECT_EQ(Pending(), std::vector<milliseconds>{milliseconds{0}}); // the first cycle at once
    EXPECT_TRUE(g_runLog.empty());
    Fire();

    EXPECT_EQ(asker.AskedNames(), kAllQuestions);
    EXPECT_EQ(ReadFile(Path("Kelvaroth.log")), "START TIME :\tThu Jan  1 00:16:40 1970\n\n" +
                                                   kSafeLine +
                                                   "\n"
                                                   "END TIME   :\tThu Jan  1 00:19:40 1970\n\n");
    EXPECT_EQ(ReadFile(Path("Facts.cnf")), kSafeFacts);
    EXPECT_EQ(ReadFile(Path("Explanation.dat")), kSafeExplanation);
    // The engine's run starts the consultation once more of its own.
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"OnConsultationStart", "OnBeforeRun", "OnConsultationStart",
                                        "OnConsultationEnd", "OnSolutionFound"}));
    EXPECT_EQ(Pending(), std::vector<milliseconds>{milliseconds{420000}});
    // No window, no message, no times of a Run.
    EXPECT_TRUE(ResultWindows().empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(g_tStart, 0);
    EXPECT_EQ(g_tEnd, 0);
    EXPECT_EQ(dlg.m_strStatus, QString());

    // The next cycle asks again from the first question, and the file holds only its lines.
    asker.Cancel("King2Rook");
    g_nRunIntervalMinutes = 0; // read after every cycle
    Fire();
    EXPECT_EQ(asker.AskedNames().size(), kAllQuestions.size() + 2);
    EXPECT_EQ(ReadFile(Path("Kelvaroth.log")), "START TIME :\tThu Jan  1 00:19:40 1970\n\n"
                                               "END TIME   :\tThu Jan  1 00:22:40 1970\n\n");
    EXPECT_EQ(Pending(), std::vector<milliseconds>{milliseconds{0}});
}

TEST_F(ScheduledRun, CalendarClockSteppedBackDoesNotChangeThePause) {
    AnswerSafe();
    g_nRunIntervalMinutes = 10;
    CycleTakes(-3600, 180000);
    dlg.ClickRunScheduled();
    Fire();
    EXPECT_EQ(g_runLog.back(), "END TIME   :\tWed Dec 31 23:16:40 1969\n");
    EXPECT_EQ(Pending(), std::vector<milliseconds>{milliseconds{420000}});
}

TEST_F(ScheduledRun, CancelledQuestionLogsTheTimesAlone) {
    asker.Cancel("King2Knight");
    dlg.ClickRunScheduled();
    Fire();
    EXPECT_EQ(ReadFile(Path("Kelvaroth.log")), "START TIME :\tThu Jan  1 00:16:40 1970\n\n"
                                               "END TIME   :\tThu Jan  1 00:16:40 1970\n\n");
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"OnConsultationStart", "OnBeforeRun", "OnConsultationStart",
                                        "OnConsultationEnd", "OnConsultationStopped"}));
    EXPECT_EQ(Pending(), std::vector<milliseconds>{milliseconds{0}}); // the series goes on
}

TEST_F(ScheduledRun, EditedFactsLogNoRulesAndRunTheConsultationOnce) {
    asker.EditFacts("King2Knight", [](FactTable& facts) {
        facts.push_back({"King2Knight", "1", "100", "EndGame", " from the User"});
    });
    dlg.ClickRunScheduled();
    Fire();
    EXPECT_EQ(asker.AskedNames(), std::vector<std::string>{"King2Knight"});
    EXPECT_EQ(ReadFile(Path("Kelvaroth.log")), "START TIME :\tThu Jan  1 00:16:40 1970\n\n"
                                               "No Rules are satisfied\n"
                                               "END TIME   :\tThu Jan  1 00:16:40 1970\n\n");
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"OnConsultationStart", "OnBeforeRun", "OnConsultationStart",
                                        "OnConsultationEnd", "OnConsultationFailed"}));
    EXPECT_FALSE(Exists(Path("Facts.cnf")));
    EXPECT_TRUE(g_bFactsEdited); // for the next cycle's engine to clear
}

TEST_F(ScheduledRun, FurtherClicksStartNoSecondSeries) {
    AnswerSafe();
    dlg.ClickRunScheduled();
    dlg.ClickRunScheduled();
    EXPECT_EQ(timers.size(), 1u);
    Fire();
    dlg.ClickRunScheduled();
    EXPECT_EQ(timers.size(), 1u);
}

TEST_F(ScheduledRun, CycleDueDuringARunWaitsForItsEnd) {
    AnswerSafe();
    dlg.ClickRunScheduled();
    // The cycle falls due while the Run's first question is open.
    intercepting.before = [this](const QuestionRequest&) { Fire(); };
    dlg.Run();

    EXPECT_EQ(asker.AskedNames(), kAllQuestions); // the Run's questions alone
    EXPECT_TRUE(g_runLog.empty());
    EXPECT_FALSE(Exists(Path("Kelvaroth.log")));
    EXPECT_EQ(ResultWindows().size(), 1u);
    // Once the Run has ended the cycle follows.
    EXPECT_EQ(Pending(), std::vector<milliseconds>{milliseconds{0}});
    Fire();
    EXPECT_EQ(asker.AskedNames().size(), 2 * kAllQuestions.size());
    EXPECT_EQ(g_runLog.at(1), kSafeLine);
    EXPECT_TRUE(Exists(Path("Kelvaroth.log")));
}

TEST_F(ScheduledRun, RunInsideACycleDoesNotStart) {
    AnswerSafe();
    dlg.ClickRunScheduled();
    intercepting.before = [this](const QuestionRequest&) { dlg.Run(); };
    Fire();
    EXPECT_EQ(asker.AskedNames(), kAllQuestions); // the cycle's questions alone
    EXPECT_TRUE(ResultWindows().empty());
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "OnRunFinished"), 0);
    EXPECT_EQ(g_runLog.at(1), kSafeLine);
    // After the cycle a Run goes ahead.
    dlg.Run();
    EXPECT_EQ(ResultWindows().size(), 1u);
}

TEST_F(ScheduledRun, RealTimerRunsTheFirstCycleFromTheEventLoop) {
    singleShot.Replace({});
    AnswerSafe();
    g_nRunIntervalMinutes = 10; // the next cycle is not due before the window goes
    dlg.ClickRunScheduled();
    EXPECT_TRUE(g_runLog.empty()); // not inside the click
    for (int round = 0; round < 100 && !Exists(Path("Kelvaroth.log")); ++round) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(g_runLog.at(1), kSafeLine);
    EXPECT_EQ(asker.AskedNames(), kAllQuestions);
}

struct FailureCase {
    const char* name;
    std::function<void()> raise;
    const char* hook;
    std::string reason;
    int status;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

const FailureCase kFailures[] = {
    {"Int", [] { throw 7; }, "OnUserCodeFailure", "User Code Failure", 1},
    {"Text", [] { throw TextError("Operator == datatype mismatch"); }, "OnConsultationFailed",
     "Operator == datatype mismatch", 1},
    {"EmptyText", [] { throw TextError(""); }, "OnConsultationFailed", "", 0},
    {"PlatformError", [] { throw PlatformError("The database is locked"); }, "OnConsultationFailed",
     "The database is locked", 1},
    {"PlatformErrorWithoutDescription", [] { throw PlatformError(""); }, "OnConsultationFailed", "",
     1},
    {"Other", [] { throw std::bad_alloc(); }, "OnConsultationFailed", "Unspecified Error", 1},
};

class ScheduledFailure : public ScheduledRun, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScheduledFailure, LogsTheReasonAndTheEndTimeWritesTheFileAndEnds) {
    const FailureCase& c = GetParam();
    AnswerSafe();
    // The failure comes a minute into the cycle, from its first hook.
    hookObserver.Replace([this](const char* hook) {
        hooks.emplace_back(hook);
        if (hooks.back() == "OnConsultationStart") {
            now += 60;
            GetParam().raise();
        }
    });
    dlg.ClickRunScheduled();
    try {
        Fire();
        ADD_FAILURE() << "the cycle returned";
    } catch (const ProcessEnded& ended) {
        EXPECT_EQ(ended.status, c.status);
    }
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnConsultationStart", c.hook}));
    EXPECT_EQ(ReadFile(Path("Kelvaroth.log")), "START TIME :\tThu Jan  1 00:16:40 1970\n\n" +
                                                   c.reason +
                                                   "\n"
                                                   "END TIME   :\tThu Jan  1 00:17:40 1970\n\n");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(asker.AskedNames().empty());
    EXPECT_TRUE(timers.empty()); // no further cycle
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScheduledFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ScheduledRun, FailureKeepsTheLinesLoggedBeforeIt) {
    AnswerSafe();
    hookObserver.Replace([this](const char* hook) {
        hooks.emplace_back(hook);
        if (hooks.back() == "OnSolutionFound") {
            throw 1;
        }
    });
    dlg.ClickRunScheduled();
    EXPECT_THROW(Fire(), ProcessEnded);
    EXPECT_EQ(ReadFile(Path("Kelvaroth.log")), "START TIME :\tThu Jan  1 00:16:40 1970\n\n" +
                                                   kSafeLine +
                                                   "\nUser Code Failure\n"
                                                   "END TIME   :\tThu Jan  1 00:16:40 1970\n\n");
    EXPECT_EQ(ReadFile(Path("Facts.cnf")), kSafeFacts); // the pass had finished its files
}

// The real process end, in a child process: the log file, read back when the process exits,
// goes to the standard error output with its line breaks and tabs made visible.
std::string g_childLogPath;

void PrintChildLog() {
    std::string text = ReadBytes(g_childLogPath);
    std::string shown;
    for (const char c : text) {
        shown += c == '\n' ? std::string("|") : c == '\t' ? std::string(">") : std::string(1, c);
    }
    std::cerr << "log: " << shown << std::endl;
}

void RunFailingCycleInChild(ScheduledDlg& dlg, const std::string& logPath,
                            std::function<void()> raise,
                            std::vector<std::pair<milliseconds, std::function<void()>>>& timers) {
    SetProcessEndForTest({});
    g_childLogPath = logPath;
    std::atexit(PrintChildLog);
    SetHookObserver([raise](const char* hook) {
        if (std::string(hook) == "OnConsultationStart") {
            raise();
        }
    });
    dlg.ClickRunScheduled();
    std::function<void()> cycle = timers.front().second;
    cycle();
    std::cerr << "the cycle returned" << std::endl;
    std::_Exit(99);
}

TEST_F(ScheduledRun, FailedCycleEndsTheProcessWithStatusOneAfterWritingTheLog) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunFailingCycleInChild(
                    dlg, Path("Kelvaroth.log"),
                    [] { throw TextError("Operator == datatype mismatch"); }, timers),
                ::testing::ExitedWithCode(1),
                "log: START TIME :>Thu Jan  1 00:16:40 1970\\|\\|Operator == datatype "
                "mismatch\\|END TIME   :>Thu Jan  1 00:16:40 1970\\|\\|");
}

TEST_F(ScheduledRun, SilentAbandonEndsTheProcessWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunFailingCycleInChild(
                    dlg, Path("Kelvaroth.log"), [] { throw TextError(""); }, timers),
                ::testing::ExitedWithCode(0), "log: START TIME :>.*\\|\\|\\|END TIME");
}

} // namespace
