// The pure parts of the timed repeat mode: the pause between cycles, the time lines, the
// one-pass ordering of several values, the solution lines of the run log and its file.

#include "app/RunLog.h"
#include "app/RunLogSolutionLines.h"
#include "app/ScheduledPause.h"

#include "runtime/HookObserver.h"
#include "runtime/RuntimeState.h"
#include "support/SeamGuards.h"
#include "support/TempFolder.h"
#include "support/TimeZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;
using std::chrono::minutes;

// The interval is in minutes, the tick readings are unsigned 32-bit milliseconds and the expected
// pause is in milliseconds. A cycle of 180000 ticks in a 10 minute interval leaves 600000 - 180000
// = 420000.
struct PauseCase {
    const char* name;
    int intervalMinutes;
    std::uint32_t startTicks;
    std::uint32_t nowTicks;
    milliseconds pause;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PauseCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

// The expected pauses take the elapsed time as the unsigned difference now - start. Across the
// wrap, 80000 - (0xFFFFFFFF - 99999) is 180000 modulo 2^32, which leaves 420000. The same
// arithmetic turns 4000 - 5000 into 4294966296, far more than the 600000 of the interval. INT_MAX
// minutes are about 1.29 * 10^14 milliseconds, so the conversion needs more than 32 bits.
const PauseCase kPauses[] = {
    {"NoInterval", 0, 5000, 5000, milliseconds{0}},
    {"NegativeInterval", -3, 5000, 5000, milliseconds{0}},
    {"ThreeMinuteCycleOfTenMinutes", 10, 5000, 5000 + 180000, milliseconds{420000}},
    {"CycleAsLongAsTheInterval", 10, 5000, 5000 + 600000, milliseconds{0}},
    {"CycleLongerThanTheInterval", 10, 5000, 5000 + 900000, milliseconds{0}},
    {"MillisecondsCount", 1, 5000, 5000 + 59999, milliseconds{1}},
    // The tick count wrapped during the cycle.
    {"TickCountWrapped", 10, 0xFFFFFFFFu - 99999u, 80000, milliseconds{420000}},
    // A reading before the start counts as a cycle of about 49 days: no pause, never a huge one.
    {"ClockReadBeforeTheStart", 10, 5000, 4000, milliseconds{0}},
    // The longest interval, without overflow.
    {"LongestInterval", INT_MAX, 0, 0, minutes{INT_MAX}},
};

class ScheduledPauseTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(ScheduledPauseTest, IsWhatIsLeftOfTheInterval) {
    const PauseCase& c = GetParam();
    // count() drops the unit, so the numbers agree only while ScheduledPause returns milliseconds.
    // The cases that expect zero would not notice another unit.
    EXPECT_EQ(ScheduledPause(c.intervalMinutes, c.startTicks, c.nowTicks).count(), c.pause.count());
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cycles, ScheduledPauseTest, ::testing::ValuesIn(kPauses),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

class TimeLines : public ::testing::Test {
protected:
    ScopedTimeZone zone{"UTC0"}; // texts of local time are the same on every machine
};

TEST_F(TimeLines, RenderTheLocalTimeAsCtimeDoes) {
    struct Case {
        std::time_t time;
        const char* text;
    };
    // 1000 seconds are 16 minutes and 40 seconds. The time -1 is an ordinary moment, the second
    // before the epoch, and must not be taken for an error value. A one-digit day is padded with a
    // blank to two places, and the line break belongs to the text.
    const Case cases[] = {
        {0, "Thu Jan  1 00:00:00 1970\n"},
        {1000, "Thu Jan  1 00:16:40 1970\n"},
        {1798761599, "Thu Dec 31 23:59:59 2026\n"},
        {951782400, "Tue Feb 29 00:00:00 2000\n"},
        {-1, "Wed Dec 31 23:59:59 1969\n"},
        {253402300800, "Sat Jan  1 00:00:00 10000\n"}, // ctime's own buffer would not hold it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(CalendarTimeText(c.time), c.text);
    }
    // The three extra blanks in the END label bring its colon under that of the START label. The
    // line break comes from the calendar text, not from the label.
    EXPECT_EQ(StartTimeLine(0), "START TIME :\tThu Jan  1 00:00:00 1970\n");
    EXPECT_EQ(EndTimeLine(0), "END TIME   :\tThu Jan  1 00:00:00 1970\n");
}

TEST_F(TimeLines, TimeWithoutLocalFormGivesTheLineBreakAlone) {
    // The year of the largest 64-bit time does not fit the int of std::tm, so there is no local
    // time to show. The label and the line break must still appear.
    EXPECT_EQ(EndTimeLine(std::numeric_limits<std::time_t>::max()), "END TIME   :\t\n");
}

struct OrderCase {
    const char* name;
    std::vector<std::string> entries;
    std::vector<std::string> ordered;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

// In the pass each entry meets its right neighbour: a higher CNF moves right, and of two equal
// values the higher one goes. For 30, 90, 50, 10 the 90 moves past 50 and 10, which gives 30, 50,
// 10, 90 and leaves 50 before 10. In the removal case 70 drops 90, then 50 drops 70, and the
// surviving 50 changes places with Lost 10. "075.5x" reads as 75.5, so it moves behind 75 with its
// text unchanged.
const OrderCase kOrders[] = {
    {"OnePassMovesTheHighestLast",
     {"A CNF 90", "B CNF 50", "C CNF 70"},
     {"B CNF 50", "C CNF 70", "A CNF 90"}},
    {"OnePassIsNoFullSort",
     {"A CNF 30", "B CNF 90", "C CNF 50", "D CNF 10"},
     {"A CNF 30", "C CNF 50", "D CNF 10", "B CNF 90"}},
    {"DifferentValuesOfEqualCnfsKeepTheirOrder",
     {"Safe CNF 50", "Lost CNF 50", "Draw CNF 50"},
     {"Safe CNF 50", "Lost CNF 50", "Draw CNF 50"}},
    {"SameValueDropsTheHigherFirst", {"Safe CNF 80", "Safe CNF 60"}, {"Safe CNF 60"}},
    {"SameValueDropsTheHigherSecond", {"Safe CNF 60", "Safe CNF 80"}, {"Safe CNF 60"}},
    {"CaseAndBlanksMakeDifferentValues",
     {"Safe CNF 60", "safe CNF 50", "Safe  CNF 40"},
     {"safe CNF 50", "Safe  CNF 40", "Safe CNF 60"}},
    // After a removal the same position is looked at again, with the entry that moved up.
    {"RemovalLooksAgainAtThePosition",
     {"Safe CNF 70", "Safe CNF 90", "Safe CNF 50", "Lost CNF 10"},
     {"Lost CNF 10", "Safe CNF 50"}},
    {"EntriesAreKeptAsStored",
     {"Lost CNF 075.5x", "Safe CNF 75"},
     {"Safe CNF 75", "Lost CNF 075.5x"}},
    {"EntryWithoutCnfReadsAsZero", {"Safe CNF 40", "Lost"}, {"Lost", "Safe CNF 40"}},
};

class OrderByOnePassTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderByOnePassTest, OrdersTheEntries) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(OrderByOnePass(c.entries), c.ordered);
}

INSTANTIATE_TEST_SUITE_P(Entries, OrderByOnePassTest, ::testing::ValuesIn(kOrders),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The CNF is spelled 60 and 60.0 so that the result shows which of two equal entries survived.
TEST(OrderByOnePass, EqualCnfsOfTheSameValueDropTheFrontEntry) {
    // Both entries have the value part "Safe " and the CNF 60: the front one goes.
    EXPECT_EQ(OrderByOnePass({"Safe CNF 60", "Safe CNF 60.0"}),
              std::vector<std::string>{"Safe CNF 60.0"});
}

// The ordering reads the first CNF part, so "A CNF 90 CNF 0" counts as 90 although AddValues was
// given 0. An empty list makes a goal that has a name but no value.
CGoalVariable Goal(const std::string& name, const std::vector<std::string>& entries) {
    CGoalVariable goal;
    goal.SetName(name);
    for (const std::string& entry : entries) {
        goal.AddValues({entry}, 0); // the value carries its own CNF part: "<entry> CNF 0"
    }
    return goal;
}

// The observer's lambda writes to hooks, so hooks is declared first: members are destroyed in
// reverse order, and the observer is gone before the vector is.
class RunLogSolutionLines : public ::testing::Test {
protected:
    std::vector<std::string> hooks;
    ScopedHookObserver hookObserver{[this](const char* hook) { hooks.emplace_back(hook); }};
};

TEST_F(RunLogSolutionLines, OneEntryOneLine) {
    CGoalVariable goal;
    goal.SetName("Game");
    // The fraction is cut off, not rounded: 75.9 is logged as 75.
    goal.AddValues({"Safe"}, 75.9);
    std::vector<std::string> log{"START"};
    EXPECT_TRUE(AppendRunLogSolutionLines({goal}, log));
    EXPECT_EQ(log, (std::vector<std::string>{"START", "The Solution for Game is  Safe CNF 75"}));
    EXPECT_TRUE(hooks.empty());
}

TEST_F(RunLogSolutionLines, SeveralEntriesAfterThePassIndentedToTheHeader) {
    // The header is 26 characters long, so the later entries start under the first one.
    const std::string header = "The Solution for Game are ";
    const std::string indent(header.size(), ' ');
    std::vector<std::string> log;
    EXPECT_TRUE(
        AppendRunLogSolutionLines({Goal("Game", {"A CNF 90", "B CNF 50", "C CNF 70"})}, log));
    EXPECT_EQ(log, (std::vector<std::string>{header + "B CNF 50 CNF 0", indent + "C CNF 70 CNF 0",
                                             indent + "A CNF 90 CNF 0"}));
}

// The choice between "is" and "are" follows the number of entries before the pass. Two entries go
// in, 60 drops 80, and the one line left still says "are".
TEST_F(RunLogSolutionLines, PassLeavingOneEntryKeepsTheHeaderOfSeveral) {
    std::vector<std::string> log;
    EXPECT_TRUE(AppendRunLogSolutionLines({Goal("Game", {"Safe CNF 80", "Safe CNF 60"})}, log));
    EXPECT_EQ(log, std::vector<std::string>{"The Solution for Game are Safe CNF 60 CNF 0"});
}

TEST_F(RunLogSolutionLines, GoalWithoutValueLogsNoRulesAfterItsHook) {
    std::vector<std::string> log;
    // The replacement must record the hook itself, because it takes the place of the fixture's
    // observer. It looks at the log while the call is still running, which a check afterwards
    // could not do.
    hookObserver.Replace([&](const char* hook) {
        hooks.emplace_back(hook);
        EXPECT_TRUE(log.empty()); // the hook comes before the line
    });
    EXPECT_FALSE(AppendRunLogSolutionLines({Goal("Game", {})}, log));
    EXPECT_EQ(log, std::vector<std::string>{"No Rules are satisfied"});
    EXPECT_EQ(hooks, std::vector<std::string>{"OnConsultationFailed"});
}

TEST_F(RunLogSolutionLines, GoalsInTheirOrder) {
    std::vector<std::string> log;
    // One goal with a value is enough for a true result, even after a goal without one.
    EXPECT_TRUE(AppendRunLogSolutionLines({Goal("First", {}), Goal("Game", {"Lost CNF 10"})}, log));
    EXPECT_EQ(log, (std::vector<std::string>{"No Rules are satisfied",
                                             "The Solution for Game is  Lost CNF 10 CNF 0"}));
    EXPECT_EQ(hooks, std::vector<std::string>{"OnConsultationFailed"});
}

class RunLogFile : public ::testing::Test {
protected:
    // The run log, project name and folder are globals shared between tests, so they are reset
    // before and after each test. The folder is set after the reset, which could otherwise undo
    // it.
    void SetUp() override {
        ResetRuntimeState();
        g_pszWorkDir = folder.Path().string();
    }
    void TearDown() override { ResetRuntimeState(); }
    TempFolder folder;
};

TEST_F(RunLogFile, HoldsEachEntryAndALineBreakAndReplacesTheOldLines) {
    folder.Write("Kelvaroth.log", "an earlier cycle\nwith more lines\n");
    // The time lines end in a line break of their own and the file adds another, which gives the
    // blank line after them. The empty entry becomes a single line break.
    g_runLog = {"START TIME :\tThu Jan  1 00:00:00 1970\n",
                "The Solution for Game is  Safe CNF 100", "",
                "END TIME   :\tThu Jan  1 00:16:40 1970\n"};
    WriteRunLog();
    EXPECT_EQ(ReadBytes(folder.File("Kelvaroth.log")),
              "START TIME :\tThu Jan  1 00:00:00 1970\n\n"
              "The Solution for Game is  Safe CNF 100\n"
              "\n"
              "END TIME   :\tThu Jan  1 00:16:40 1970\n\n");
    EXPECT_EQ(folder.Listing(), "Kelvaroth.log\n"); // no temporary file left behind
}

TEST_F(RunLogFile, IsNamedAfterTheProject) {
    g_strProjectName = "Other";
    g_runLog = {"line"};
    WriteRunLog();
    EXPECT_EQ(ReadBytes(folder.File("Other.log")), "line\n");
}

TEST_F(RunLogFile, ThatCannotBeWrittenIsNotReportedAndKeepsTheLines) {
    // This subfolder is not created, so the file cannot be opened. The empty listing shows that
    // WriteRunLog does not create the folder either.
    g_pszWorkDir = folder.File("missing");
    g_runLog = {"line"};
    WriteRunLog();
    EXPECT_EQ(folder.Listing(), "");
    EXPECT_EQ(g_runLog, std::vector<std::string>{"line"});
}

} // namespace
