/*
 * Exercises reading, scanning and appending fact data files by comparing whole tables or whole
 * file contents. The first test feeds the row reader from a string stream; the others work on real
 * files inside a TempFolder. The last test builds sparse files of a terabyte and runs the same
 * readers in a forked child with little memory, so its verdict comes back only as the child's exit
 * status.
 */
#include "runtime/DataFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Expected as the last field of each row read, after the padding to four fields. The leading blank
// belongs to the text.
const std::string kSrc = " from the Fact File";

TEST(DataFileTest, ReadDataRowsTakesExactlyTheFactLines) {
    // Fields part at the leftmost "$$", so "a$$$b" gives "a" and "$b", and a single "$" stays in
    // its field. The tag must open the line in exact case with no blank around it. A lone "\r"
    // does not end a line, which is why one case holds "EndGame\rQvFact" as a single field.
    const std::pair<std::string, FactTable> cases[] = {
        {"QvFact$$King2Rook$$3$$100$$EndGame\n", {{"King2Rook", "3", "100", "EndGame", kSrc}}},
        {"QvFact$$a$b$$c\n", {{"a$b", "c", "", "", kSrc}}},
        {"QvFact$$a$$$b$$c$$d", {{"a", "$b", "c", "d", kSrc}}},
        {"QvFact$$a$$b$$c$$d$$e$$f\r\n", {{"a", "b", "c", "d", "e", "f", kSrc}}},
        {"QvFact\nQvFact\r\nQvFact",
         {{"", "", "", "", kSrc}, {"", "", "", "", kSrc}, {"", "", "", "", kSrc}}},
        {"QvFact$$\n", {{"", "", "", "", kSrc}}},
        {"qvfact$$a$$b$$c$$d\n QvFact$$a$$b$$c$$d\nQvFact $$a$$b$$c$$d\n", {}},
        {"QvDB$$x$$y\nQvSOC$$z\n QvFTP \nQvCOM\n", {}},
        {"\n\r\n   \nQvFact$$n$$v$$1$$C\r\n\nrubbish\n", {{"n", "v", "1", "C", kSrc}}},
        {"QvFact$$A$$1$$100$$EndGame\rQvFact$$B\n",
         {{"A", "1", "100", "EndGame\rQvFact", "B", kSrc}}},
        {"", {}},
    };
    for (const auto& [text, rows] : cases) {
        std::istringstream in(text);
        EXPECT_EQ(ReadDataRows(in), rows) << text;
    }
}

TEST(DataFileTest, ReadDataFileOfAMissingFileIsEmpty) {
    TempFolder folder;
    EXPECT_TRUE(ReadDataFile(folder.File("Kelvaroth.dat")).empty());
    // A path that names a folder reads as an empty table too, with no exception.
    EXPECT_TRUE(ReadDataFile(folder.Path().string()).empty());
    const std::string path = folder.Write("Kelvaroth.dat", "QvFact$$a$$b$$c$$d\r\n");
    EXPECT_EQ(ReadDataFile(path), (FactTable{{"a", "b", "c", "d", kSrc}}));
}

TEST(DataFileTest, ScanExternalSourcesCountsTrimmedTagsAndChangesNothing) {
    TempFolder folder;
    // Four of the six lines count. Blanks around a tag are trimmed here, unlike for fact lines,
    // while "qvdb" fails on its case and "QvFact" is no source tag.
    const std::string text = "QvDB$$conn\n QvFTP $$host\r\nQvCOM\nQvSOC$$1\nqvdb\nQvFact$$a\n";
    const std::string path = folder.Write("Kelvaroth.dat", text);
    EXPECT_EQ(ScanExternalSources(path), 4u);
    EXPECT_EQ(ReadBytes(path), text);
    EXPECT_EQ(ScanExternalSources(folder.File("missing.dat")), 0u);
}

TEST(DataFileTest, AppendDataFileKeepsEarlierLines) {
    TempFolder folder;
    const std::string path = folder.Write("Kelvaroth.dat", "QvDB$$x\n");
    // Fields are written as they stand, without padding: the empty row becomes an empty line and
    // {"a"} becomes "QvFact$$a". Reading skips the empty line, so four appended rows come back as
    // three, padded and with the reader's source text added even after " from the Rules".
    const FactTable rows = {
        {"Game", "Safe", "100.000000", "EndGame", " from the Rules"}, {}, {"a"}};
    ASSERT_TRUE(AppendDataFile(path, rows));
    ASSERT_TRUE(AppendDataFile(path, {{"b", "c"}}));
    EXPECT_EQ(ReadBytes(path), "QvDB$$x\n"
                               "QvFact$$Game$$Safe$$100.000000$$EndGame$$ from the Rules\n"
                               "\n"
                               "QvFact$$a\n"
                               "QvFact$$b$$c\n");
    EXPECT_EQ(ReadDataFile(path),
              (FactTable{{"Game", "Safe", "100.000000", "EndGame", " from the Rules", kSrc},
                         {"a", "", "", "", kSrc},
                         {"b", "c", "", "", kSrc}}));
}

TEST(DataFileTest, AppendDataFileFailureGivesFalse) {
    TempFolder folder;
    folder.Write("plain", "");
    // The three failures are a missing parent folder, a plain file used as a folder, and a folder
    // given as the file.
    EXPECT_FALSE(AppendDataFile(folder.File("missing/Kelvaroth.dat"), {{"a"}}));
    EXPECT_FALSE(AppendDataFile(folder.File("plain/Kelvaroth.dat"), {{"a"}}));
    EXPECT_FALSE(AppendDataFile(folder.Path().string(), {{"a"}}));
}

constexpr std::uintmax_t kTerabyte = std::uintmax_t(1) << 40;

// A file of the bytes, then a hole up to a terabyte, then the tail.
std::string SparseFile(const TempFolder& folder, const std::string& head, const std::string& tail) {
    const std::string path = folder.Write("Kelvaroth.dat", head);
    std::filesystem::resize_file(path, kTerabyte);
    // Opening with in and out together keeps the existing bytes, where out alone would truncate
    // the file. With ate the tail lands at offset 2^40, just behind the hole, and the temporary
    // stream closes at the end of the statement.
    std::ofstream(path, std::ios::in | std::ios::out | std::ios::ate) << tail;
    return path;
}

// The address space the process holds now, in bytes.
rlim_t AddressSpaceInUse() {
    // The first number in statm is the total program size in pages, hence the multiplication by
    // the page size: 1000 pages of 4096 bytes are 4096000 bytes.
    unsigned long pages = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm != nullptr) {
        if (std::fscanf(statm, "%lu", &pages) != 1) {
            pages = 0;
        }
        std::fclose(statm);
    }
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Runs the check in a child process whose address space may grow by 512 MiB only, so a reader
// that holds the file, or its lines that are never kept, runs out of memory there. True when
// the child ran to its end with the check met.
bool HoldsInLimitedMemory(const std::function<bool()>& check) {
    // Output still buffered would be copied into the child by the fork, so it is written out
    // first.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // Measured in the child itself, since the limit counts all mapped memory and not just new
        // allocations. 512 << 20 adds 536870912 bytes to what is already in use.
        const rlim_t limit = AddressSpaceInUse() + (rlim_t(512) << 20);
        const rlimit space{limit, limit};
        // Stays false when the limit cannot be set or the check throws, std::bad_alloc included.
        // The child leaves by _exit, so no destructor or exit handler of the copied test process
        // runs in it.
        bool met = false;
        try {
            met = ::setrlimit(RLIMIT_AS, &space) == 0 && check();
        } catch (...) {
        }
        ::_exit(met ? 0 : 1);
    }
    int status = 0;
    // A failed fork gives -1 and counts as not met. A child killed by a signal fails at WIFEXITED,
    // before its exit status is looked at.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Sparse data files of a terabyte: lines that are no fact lines are skipped without being held,
// and a fact line that cannot be held fails the read of the file, not the program.
TEST(DataFileTest, SparseFilesReadInLimitedMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#endif
    TempFolder folder;
    const FactRow fact = {"King2Rook", "3", "100", "EndGame", kSrc};
    const std::string factLine = "QvFact$$King2Rook$$3$$100$$EndGame\n";
    struct Case {
        const char* name;
        std::string head;
        std::string tail;
        FactTable rows;
        std::size_t sourceLines;
    };
    // The hole reads as zero bytes without a line break, so it stretches one line to a terabyte.
    // Zeros between "QvSO" and "C" spoil the tag, giving 0 source lines, while "QvDB$$" is
    // complete before its hole and counts. With the hole in a fact line the whole result is empty,
    // including the good facts before and after it.
    const Case cases[] = {
        {"OnlyAHole", "", "", {}, 0},
        {"HoleInAnIgnoredLine", factLine + "QvDB$$", "\n" + factLine, {fact, fact}, 1},
        {"HoleInASourceTag", " QvSO", "C\n" + factLine, {fact}, 0},
        {"HoleInAFactLine", factLine + "QvFact$$x$$", "\n" + factLine, {}, 0},
    };
    for (const Case& c : cases) {
        const std::string path = SparseFile(folder, c.head, c.tail);
        EXPECT_TRUE(HoldsInLimitedMemory([&] { return ReadDataFile(path) == c.rows; })) << c.name;
        EXPECT_TRUE(HoldsInLimitedMemory([&] {
            return ScanExternalSources(path) == c.sourceLines;
        })) << c.name;
    }
}

} // namespace
