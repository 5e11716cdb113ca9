// A failure that escapes a run ends the program: the hook of its kind, the report, the end
// time taken after the report, and the exit status. The failures come from a hook that throws.

#include "RunFixture.h"

#include "app/RunFailure.h"
#include "resources/MainWindowTemplate.h"
#include "runtime/Errors.h"
#include "support/CaseNames.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <new>
#include <system_error>

namespace {

struct FailureCase {
    const char* name;
    std::function<void()> raise;
    const char* hook;
    std::optional<std::string> shown; // the message box's text, or none
    std::string logged;               // ErrorLog.txt in file mode; "-" for untouched
    int status;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

const FailureCase kFailures[] = {
    {"Int", [] { throw 7; }, "OnUserCodeFailure", std::nullopt, "-", 1},
    {"Text", [] { throw TextError("Operator == datatype mismatch"); }, "OnConsultationFailed",
     "Operator == datatype mismatch", "Operator == datatype mismatch\n", 1},
    {"EmptyText", [] { throw TextError(""); }, "OnConsultationFailed", std::nullopt, "\n", 0},
    {"PlatformError", [] { throw PlatformError("The database is locked"); }, "OnConsultationFailed",
     "The database is locked", "The database is locked\n", 1},
    {"PlatformErrorWithoutDescription", [] { throw PlatformError(""); }, "OnConsultationFailed",
     std::nullopt, "\n", 1},
    {"Other", [] { throw std::bad_alloc(); }, "OnConsultationFailed", "Unspecified Error",
     "Unspecified Error\n", 1},
};

class RunFailure : public MainWindowRun, public ::testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override {
        MainWindowRun::SetUp();
        AnswerSafe();
        hooks.clear();
        // The failure comes from the first hook of the run, before any question.
        hookObserver.Replace([this](const char* hook) {
            hooks.emplace_back(hook);
            if (hooks.back() == "OnConsultationStart") {
                GetParam().raise();
            }
        });
    }
    // Runs and returns the status the process would have ended with.
    int RunUntilTheEnd() {
        try {
            dlg.Run();
        } catch (const ProcessEnded& ended) {
            return ended.status;
        }
        ADD_FAILURE() << "the run returned";
        return -1;
    }
};

TEST_P(RunFailure, CallsItsHookReportsAndEndsTheProgram) {
    const FailureCase& c = GetParam();
    g_tEnd = 5;
    EXPECT_EQ(RunUntilTheEnd(), c.status);
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnConsultationStart", c.hook}));
    if (c.shown) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text.toStdString(), *c.shown);
        EXPECT_EQ(messages[0].caption.toStdString(), "Kelvaroth"); // the application's name
        EXPECT_EQ(messages[0].owner, &dlg);
        EXPECT_EQ(g_tEnd, 1007); // taken after the box was closed
    } else {
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(g_tEnd, 1000);
    }
    EXPECT_EQ(g_dwEndTicks, static_cast<std::uint32_t>(g_tEnd * 1000));
    // Nothing after the failure: no question, no file, no window.
    EXPECT_TRUE(asker.AskedNames().empty());
    EXPECT_FALSE(Exists(Path("Facts.cnf")));
    EXPECT_FALSE(Exists(Path("ErrorLog.txt")));
    EXPECT_TRUE(ResultWindows().empty());
}

TEST_P(RunFailure, InFileModeReplacesTheErrorLogInstead) {
    const FailureCase& c = GetParam();
    g_bErrorsToFile = true;
    WriteFile(Path("ErrorLog.txt"), "an earlier failure\n");
    EXPECT_EQ(RunUntilTheEnd(), c.status);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ReadFile(Path("ErrorLog.txt")), c.logged == "-" ? "an earlier failure\n" : c.logged);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RunFailure, ::testing::ValuesIn(kFailures), CaseNameField{});

using ErrorReport = RunFixture;

TEST_F(ErrorReport, ErrorLogThatCannotBeWrittenIsNotReported) {
    g_bErrorsToFile = true;
    g_pszWorkDir = Path("missing-folder");
    ReportError("Operator == datatype mismatch");
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(Exists(Path("missing-folder")));
}

TEST_F(ErrorReport, FailureAfterTheSolutionOpensNoWindow) {
    AnswerSafe();
    RunnableDlg dlg;
    dlg.show();
    hookObserver.Replace([this](const char* hook) {
        hooks.emplace_back(hook);
        if (hooks.back() == "OnSolutionFound") {
            throw 1;
        }
    });
    EXPECT_THROW(dlg.Run(), ProcessEnded);
    EXPECT_TRUE(ResultWindows().empty());
    EXPECT_EQ(hooks.back(), "OnUserCodeFailure");
    EXPECT_TRUE(Exists(Path("Facts.cnf"))); // the pass had finished its files
    dlg.EndDialog(IDCANCEL);
}

TEST_F(ErrorReport, FailureInsideAPassLeavesTheNamedFactsFileAsItWas) {
    const std::string mine = "King2Knight$1$100$EndGame$ from the User\n";
    WriteFile(Path("mine.cnf"), mine);
    RunnableDlg dlg;
    dlg.show();
    dlg.ControlAs<QCheckBox>(mainwindow::kUseFactFile)->setChecked(true);
    dlg.ControlAs<QLineEdit>(mainwindow::kFactFile)
        ->setText(QString::fromStdString(Path("mine.cnf")));
    // With a facts file the engine's facts-only pass calls the start hook itself.
    hookObserver.Replace([this](const char* hook) {
        hooks.emplace_back(hook);
        if (hooks.back() == "OnConsultationStart") {
            throw TextError("Operator == datatype mismatch");
        }
    });
    EXPECT_THROW(dlg.Run(), ProcessEnded);
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnConsultationStart", "OnConsultationFailed"}));
    EXPECT_EQ(ReadFile(Path("mine.cnf")), mine); // not written back
    EXPECT_TRUE(ResultWindows().empty());
    dlg.EndDialog(IDCANCEL);
}

} // namespace

// The child processes below end by std::exit with the application object still alive, so
// the font cache that fontconfig keeps for it is never released; in a leak-checking build that
// would turn every exit status into the sanitizer's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

// The working folder of the child process. The child ends by std::exit or std::_Exit, which
// skip the fixture's destructor, so the folder is removed on the way out instead.
std::filesystem::path& ChildFolder() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveChildFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(ChildFolder(), ignored);
}

// The real process end, in a child process of this test executable.
class RunFailureProcess : public RunFixture {
protected:
    // A box where none is expected ends the child with status 98.
    void RunFailingChild(std::function<void()> raise, bool boxExpected);
};

void RunFailureProcess::RunFailingChild(std::function<void()> raise, bool boxExpected) {
    ChildFolder() = folder.path().toStdString();
    std::atexit(RemoveChildFolder);
    processEnd.Replace({});
    messageBox.Replace([boxExpected](const MessageBoxRequest& request) {
        std::cerr << "box: " << request.text.toStdString() << std::endl;
        if (!boxExpected) {
            RemoveChildFolder();
            std::_Exit(98);
        }
        return IDOK;
    });
    hookObserver.Replace([raise](const char* hook) {
        if (std::string(hook) == "OnConsultationStart") {
            raise();
        }
    });
    RunnableDlg dlg;
    dlg.show();
    dlg.Run();
    std::cerr << "the run returned" << std::endl;
    std::exit(99);
}

TEST_F(RunFailureProcess, EndsWithStatusOneAfterTheMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunFailingChild([] { throw TextError("Operator == datatype mismatch"); }, true),
                ::testing::ExitedWithCode(1), "box: Operator == datatype mismatch");
}

TEST_F(RunFailureProcess, EndsWithStatusZeroAfterTheSilentAbandon) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunFailingChild([] { throw TextError(""); }, false), ::testing::ExitedWithCode(0),
                "");
}

TEST_F(RunFailureProcess, EndsWithStatusOneAfterAUserCodeFailure) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunFailingChild([] { throw 3; }, false), ::testing::ExitedWithCode(1), "");
}

} // namespace
