// The sequence of a consultation without any window: the Run command's steps and what they
// return, the timed repeat mode's consultation, and the classification of a failure.

#include "app/ConsultationRun.h"
#include "SafePosition.h"
#include "app/ConsultationHooks.h"
#include "runtime/Errors.h"
#include "runtime/FileRead.h"
#include "runtime/RuntimeState.h"
#include "support/CaseNames.h"
#include "support/PlatformSeamGuards.h"
#include "support/ScriptedAsker.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// kRuns copies this while static objects are initialised, so it must stay defined above that
// table: within one source file they are initialised in order of definition.
const Lines kSafeLines{"The Solution for Game is  Safe CNF 100"};

// Replaces the questions, the hooks, the clock and the tick counter, so a consultation runs
// without a window and gives the same times on each run. The guards are declared after the objects
// they refer to and are therefore destroyed before them; keep that order when adding members.
class ConsultationSequence : public ::testing::Test {
protected:
    // The consultation works on global state, so it is reset on both sides of a test and nothing
    // carries over to the next one.
    void SetUp() override { ResetRuntimeState(); }
    void TearDown() override { ResetRuntimeState(); }

    TempFolder folder;
    ScriptedAsker asker;
    Lines hooks;
    std::time_t now = 1000;
    ScopedQuestionAsker questions{&asker};
    ScopedHookObserver hookObserver{[this](const char* hook) { hooks.emplace_back(hook); }};
    // Each reading of the time moves the clock on by one second, so a later reading is greater
    // than an earlier one without any waiting. The tick counter follows the same clock but does
    // not advance it.
    ScopedCurrentTime currentTime{[this] { return now++; }};
    ScopedTickCount tickCount{[this] { return static_cast<std::uint32_t>(now * 1000); }};
};

// One Run command: how the window's choice and the files shape what the run returns.
struct RunCase {
    const char* name;
    const char* factFile;             // the path field's file name; nullptr: "Use Fact File" off
    std::optional<std::string> facts; // the facts file's bytes before the run, or none
    bool answer;                      // the questions are answered, else the first is cancelled
    // This flag and the next two are the expected outcome. With a missing fact file the test does
    // not call Conclude, so the stopped flag, the lines and the status of such a case are not
    // compared.
    bool missingFactFile;
    bool stopped;
    bool writeBackFailed;
    // Also decides the expected solved flag: a case with lines counts as solved, one without as
    // unsolved.
    Lines lines;
    std::string status; // after Conclude, from "earlier"
    // The facts file's bytes after the run (the data file's rows, then the file's), or none.
    std::optional<std::string> kept;
    // The hooks in the order they fire; an empty list means that none may fire at all.
    Lines hooks;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

const Lines kAskingHooks{"OnConsultationStart", "OnConsultationEnd", "OnSolutionFound"};

// The kept bytes show the write-back order. In the cancelled case the file held only the Note row;
// afterwards the Stale row from the data file stands before it, and no Game row follows because
// nothing was solved. In the solved case the derived Game row comes last, with its certainty
// written as 100.000000, while the rows that were read keep their 100.
const RunCase kRuns[] = {
    {"WithoutFactFileAsksAndSolves", nullptr, std::nullopt, true, false, false, false, kSafeLines,
     "", std::nullopt, kAskingHooks},
    {"FactFileDecidesWithoutAskingAndIsWrittenBack",
     "mine.cnf",
     kSafeFactsFile,
     true,
     false,
     false,
     false,
     kSafeLines,
     "",
     "Stale$y$100$Other\n" + kSafeFactsFile + "Game$Safe$100.000000$EndGame\n",
     {"OnConsultationStart", "OnConsultationEnd", "OnSolutionFound"}},
    {"EmptyFactFilePathEndsBeforeAnyPass",
     "",
     std::nullopt,
     true,
     true,
     false,
     false,
     {},
     "earlier",
     std::nullopt,
     {}},
    {"CancelledQuestionStopsWithoutLines",
     nullptr,
     std::nullopt,
     false,
     false,
     true,
     false,
     {},
     "earlier",
     std::nullopt,
     {"OnConsultationStart", "OnConsultationEnd", "OnConsultationStopped"}},
    {"CancelledQuestionStillWritesTheFactFileBack",
     "mine.cnf",
     "Note$x$100$Other\n",
     false,
     false,
     true,
     false,
     {},
     "earlier",
     "Stale$y$100$Other\nNote$x$100$Other\n",
     {"OnConsultationStart", "OnConsultationEnd", "OnConsultationStopped"}},
    {"UnwritableFactFileIsReportedAndTheRunGoesOn", "blocked", std::nullopt, true, false, false,
     true, kSafeLines, "", std::nullopt, kAskingHooks},
};

// Takes its parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class RunCommandSequence : public ConsultationSequence,
                           public ::testing::WithParamInterface<RunCase> {};

// Walks through the calls in the order they depend on: construct the run, Consult, then Conclude
// unless the fact file was missing, then RecordSolution only when solved.
TEST_P(RunCommandSequence, ReturnsWhatTheWindowShows) {
    const RunCase& c = GetParam();
    folder.Write("Kelvaroth.dat", "QvFact$$Stale$$y$$100$$Other\n");
    std::string factFile;
    // A null name and an empty one both leave the path empty, but only the empty one still
    // switches the fact file on in the Consult call. That pair, on with no path, is what counts as
    // a missing fact file.
    if (c.factFile != nullptr && *c.factFile != '\0') {
        factFile = folder.File(c.factFile);
        if (c.facts) {
            folder.Write(c.factFile, *c.facts);
        }
        if (std::string(c.factFile) == "blocked") { // a folder stands where the file should be
            std::filesystem::create_directory(factFile);
        }
    }
    if (c.answer) {
        AnswerSafe(asker);
    } else {
        // King2Knight is the first question asked, so cancelling it stops the consultation before
        // any answer has been given.
        asker.Cancel("King2Knight");
    }
    g_bFactsEdited = true; // left from the fact editor: the run starts without it
    // Leftover from an earlier run; it has to be gone after Consult, even when the run ends early
    // for want of a fact file.
    g_nameList = {"left over"};

    ConsultationRun run;
    EXPECT_EQ(g_tStart, 1000);
    // The constructor reads the time first, which returns 1000 and moves the clock to 1001, and
    // then the ticks: 1001 * 1000 = 1001000. Reading them in the other order would give 1000000.
    EXPECT_EQ(g_dwStartTicks, 1001000u);
    EXPECT_FALSE(g_bFactsEdited);
    run.Consult(
        {folder.Path().string(), folder.File("Kelvaroth.dat"), c.factFile != nullptr, factFile});
    // Taken before Conclude and RecordSolution but read again after them, so a copy returned here
    // would hide whatever those calls change.
    const ConsultationOutcome& outcome = run.Outcome();
    EXPECT_EQ(outcome.missingFactFile, c.missingFactFile);
    EXPECT_EQ(outcome.writeBackFailed, c.writeBackFailed);
    EXPECT_TRUE(g_nameList.empty());
    if (c.missingFactFile) {
        // Only the data file was read: its facts stay, nothing was asked.
        EXPECT_EQ(g_facts, (FactTable{{"Stale", "y", "100", "Other", " from the Fact File"}}));
        EXPECT_TRUE(asker.Requests().empty());
    } else {
        std::string status = "earlier";
        run.Conclude(status);
        EXPECT_EQ(outcome.stopped, c.stopped);
        EXPECT_EQ(outcome.solved, !c.lines.empty());
        EXPECT_EQ(outcome.lines, c.lines);
        EXPECT_EQ(status, c.status);
        if (outcome.solved) {
            EXPECT_EQ(g_tEnd, 0); // the end is recorded once the status is shown
            run.RecordSolution();
            EXPECT_EQ(outcome.goalNames, Lines{"Game"});
            // With the fact file in use the result stays tied to that path, even when writing it
            // back failed; otherwise it is Facts.cnf in the working folder.
            EXPECT_EQ(outcome.resultFactFile,
                      c.factFile != nullptr ? factFile : folder.File("Facts.cnf"));
            // Holds because the test clock advances with each reading; with a real clock both
            // times could fall within the same second.
            EXPECT_GT(g_tEnd, g_tStart);
        }
    }
    // Covers the stopped runs and the missing fact file alike: without a solution no end time may
    // be recorded.
    if (!outcome.solved) {
        EXPECT_EQ(g_tEnd, 0);
    }
    if (c.kept) {
        EXPECT_EQ(ReadBytes(factFile), *c.kept);
    }
    EXPECT_EQ(hooks, c.hooks);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunCommandSequence, ::testing::ValuesIn(kRuns), CaseNameField{});

// Editing facts during a question makes Consult start over by itself. King2Knight appears once
// among the asked names because the edited fact answers it in the second pass, and the flag that
// requested the restart must be cleared by the end.
TEST_F(ConsultationSequence, FactsEditedInAQuestionRunTheConsultationAgain) {
    AnswerSafe(asker);
    // The first question's window adds its answer as a fact through "View Facts".
    asker.EditFacts("King2Knight", [](FactTable& facts) {
        facts.push_back({"King2Knight", "1 ", "100.000000", "EndGame", " from the User"});
    });
    ConsultationRun run;
    run.Consult({folder.Path().string(), "", false, ""});
    // The run again starts facts-only, so the edited fact is not asked a second time.
    EXPECT_EQ(asker.AskedNames(), (Lines{"King2Knight", "King2Rook", "Knight2WKing", "KRKInLine",
                                         "Rook2WKing", "RookOnKing", "RookOnKnight"}));
    EXPECT_FALSE(g_bFactsEdited);
    std::string status;
    run.Conclude(status);
    EXPECT_EQ(run.Outcome().lines, kSafeLines);
}

// The fact set here would answer King2Knight and leave six questions, so seven show that the timed
// mode emptied the table first. The solution line is appended behind what the log already holds,
// without a line break of its own.
TEST_F(ConsultationSequence, TimedConsultationStartsFromNoFactsAndLogsItsLines) {
    g_facts = {{"King2Knight", "1", "100", "EndGame"}};
    AnswerSafe(asker);
    Lines log{"START TIME :\tthen\n"};
    const ConsultationOutcome outcome = RunTimedConsultation(folder.Path().string(), log);
    EXPECT_EQ(asker.AskedNames().size(), 7u); // the earlier fact was dropped: all are asked
    EXPECT_TRUE(outcome.solved);
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(log, (Lines{"START TIME :\tthen\n", kSafeLines[0]}));
    // Unlike the Run command, the timed mode fires the start hook twice, once before and once
    // after OnBeforeRun.
    EXPECT_EQ(hooks, (Lines{"OnConsultationStart", "OnBeforeRun", "OnConsultationStart",
                            "OnConsultationEnd", "OnSolutionFound"}));
    EXPECT_EQ(g_tStart, 0); // the timed mode records no run times
}

// A cancelled question still passes through the end hook before the stopped hook, but adds no line
// to the log.
TEST_F(ConsultationSequence, TimedConsultationCancelledLogsNothing) {
    asker.Cancel("King2Knight");
    Lines log;
    const ConsultationOutcome outcome = RunTimedConsultation(folder.Path().string(), log);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_FALSE(outcome.solved);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(hooks, (Lines{"OnConsultationStart", "OnBeforeRun", "OnConsultationStart",
                            "OnConsultationEnd", "OnConsultationStopped"}));
}

struct FailureCase {
    const char* name;
    std::function<void()> raise;
    // Compared by address only; the test does not call the hook.
    void (*hook)();
    const char* reason;
    bool userCode;
    int exitStatus;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// The type thrown decides first, then the text. An empty TextError gives exit status 0, while an
// equally empty PlatformError gives 1. The long 7L is not taken for user code, because a handler
// for int does not catch a long: C++ applies no arithmetic conversions when matching exceptions.
const FailureCase kFailures[] = {
    {"AnyInt", [] { throw 0; }, OnUserCodeFailure, "User Code Failure", true, 1},
    {"Text", [] { throw TextError("Operator == datatype mismatch"); }, OnConsultationFailed,
     "Operator == datatype mismatch", false, 1},
    {"EmptyTextIsTheSilentAbandon", [] { throw TextError(""); }, OnConsultationFailed, "", false,
     0},
    {"PlatformError", [] { throw PlatformError("The database is locked"); }, OnConsultationFailed,
     "The database is locked", false, 1},
    {"PlatformErrorWithoutDescription", [] { throw PlatformError(""); }, OnConsultationFailed, "",
     false, 1},
    {"StandardException", [] { throw std::bad_alloc(); }, OnConsultationFailed, "Unspecified Error",
     false, 1},
    {"OtherIntegerType", [] { throw 7L; }, OnConsultationFailed, "Unspecified Error", false, 1},
};

class FailureClassification : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureClassification, GivesTheHookTheReasonAndTheStatus) {
    const FailureCase& c = GetParam();
    const std::optional<ConsultationFailure> failure = GuardConsultation(c.raise);
    // Must be an ASSERT: the checks below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->hook, c.hook);
    EXPECT_EQ(failure->reason, c.reason);
    EXPECT_EQ(failure->userCode, c.userCode);
    EXPECT_EQ(failure->exitStatus, c.exitStatus);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailureClassification, ::testing::ValuesIn(kFailures),
                         CaseNameField{});

// The flag proves that the callable was really invoked, since an empty result alone would also
// come from a guard that skipped it.
TEST(FailureClassificationNone, ARunThatReturnsIsNoFailure) {
    bool ran = false;
    EXPECT_EQ(GuardConsultation([&] { ran = true; }), std::nullopt);
    EXPECT_TRUE(ran);
}

} // namespace
