// What the explanation viewer lists: the trail lines of either mode and the time lines.

#include "dialogs/ExplanationLines.h"

#include "support/TimeZone.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The empty line that goes is the first one wherever it stands: {"a", "", "b", ""} loses the one
// after "a" and keeps the last. Blanks around a text stay, unlike in memory mode.
TEST(ExplanationTrail, OnlyTheFirstEmptyLineOfTheFileIsDropped) {
    EXPECT_EQ(FileTrailLines({"", "a", "", "b"}), (Lines{"a", "", "b"}));
    EXPECT_EQ(FileTrailLines({"a", "", "b", ""}), (Lines{"a", "b", ""}));
    EXPECT_EQ(FileTrailLines({" a ", "b"}), (Lines{" a ", "b"}));
    EXPECT_EQ(FileTrailLines({}), Lines{});
}

// Trimming covers tabs, vertical tabs and line ends on both sides. A line of nothing but "\n"
// becomes "" and keeps its place, so the number of entries does not change.
TEST(ExplanationTrail, MemoryLinesAreTrimmedAndBlankOnesKept) {
    EXPECT_EQ(MemoryTrailLines({"  a \t\n", "\n", "\nb\v\r\n", ""}), (Lines{"a", "", "b", ""}));
    EXPECT_EQ(MemoryTrailLines({}), Lines{});
}

constexpr std::time_t kStart = 1700000000; // 14/11/23 22:13:20 UTC

struct TimeCase {
    const char* name;
    const char* zone;
    // In order: start second, end second, start ticks, end ticks; the ticks count milliseconds.
    RunTimes times;
    Lines lines;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// TimeCase.
void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.name;
}

class ExplanationTimes : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ExplanationTimes, ShowRecordedTimesAndOnlyAnElapsedTimeThatIsNotNegative) {
    // The zone must be set before TimeLines turns the seconds into local time, and the object must
    // live until the comparison is done.
    const ScopedTimeZone zone(GetParam().zone);
    EXPECT_EQ(TimeLines(GetParam().times), GetParam().lines);
}

const std::string kStartLine = "Start Time : 14/11/23 : 22:13:20";

// An end that lies before the start, by seconds or by ticks (8999 - 9000 = -1), drops both the end
// and the elapsed line. In the wrapped case 0x100 - 0xFFFFFF00 is 0x200 in 32 bits, so 512 ms.
INSTANTIATE_TEST_SUITE_P(
    Explanation, ExplanationTimes,
    ::testing::Values(
        // West of Greenwich the time 0 falls in 1969: still nothing was recorded.
        TimeCase{"NoRunWestOfGreenwich", "EST5", {0, 0, 0, 0}, {}},
        TimeCase{"NoRunAtGreenwich", "UTC0", {}, {}},
        TimeCase{"StartOnly", "UTC0", {kStart, 0, 5000, 0}, {"", kStartLine}},
        TimeCase{"StartAndEnd",
                 "UTC0",
                 {kStart, kStart + 2, 5000, 7500},
                 {"", kStartLine, "", "End Time : 14/11/23 : 22:13:22", "",
                  "Elapsed Time : 2.500 seconds"}},
        TimeCase{"LocalTime", "EST5", {kStart, 0, 1, 0}, {"", "Start Time : 14/11/23 : 17:13:20"}},
        TimeCase{
            "EndOfAnEarlierRun", "UTC0", {kStart, kStart - 60, 90000, 30000}, {"", kStartLine}},
        TimeCase{
            "EarlierEndInTheSameSecond", "UTC0", {kStart, kStart, 9000, 8999}, {"", kStartLine}},
        TimeCase{"TicksWrappedBetweenStartAndEnd",
                 "UTC0",
                 {kStart, kStart, 0xFFFFFF00u, 0x100u},
                 {"", kStartLine, "", "End Time : 14/11/23 : 22:13:20", "",
                  "Elapsed Time : 0.512 seconds"}},
        TimeCase{"ARunRecordedIn1970",
                 "UTC0",
                 {3600, 3601, 0, 1000},
                 {"", "Start Time : 01/01/70 : 01:00:00", "", "End Time : 01/01/70 : 01:00:01", "",
                  "Elapsed Time : 1.000 seconds"}}),
    [](const ::testing::TestParamInfo<TimeCase>& case_) { return std::string(case_.param.name); });

// The last row has a tick difference of 1000 and still gives nothing, because its end second is
// before its start second.
TEST(ExplanationElapsed, IsTheTickDifferenceOrNothing) {
    EXPECT_EQ(ElapsedMs({kStart, kStart + 1, 10, 1010}), 1000);
    EXPECT_EQ(ElapsedMs({kStart, 0, 10, 0}), std::nullopt);
    EXPECT_EQ(ElapsedMs({kStart, kStart - 1, 10, 1010}), std::nullopt);
}

} // namespace
