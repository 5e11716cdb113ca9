#include "runtime/DataFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::string kSrc = " from the Fact File";

TEST(DataFileTest, ReadDataRowsTakesExactlyTheFactLines) {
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
    EXPECT_TRUE(ReadDataFile(folder.Path().string()).empty());
    const std::string path = folder.Write("Kelvaroth.dat", "QvFact$$a$$b$$c$$d\r\n");
    EXPECT_EQ(ReadDataFile(path), (FactTable{{"a", "b", "c", "d", kSrc}}));
}

TEST(DataFileTest, ScanExternalSourcesCountsTrimmedTagsAndChangesNothing) {
    TempFolder folder;
    const std::string text = "QvDB$$conn\n QvFTP $$host\r\nQvCOM\nQvSOC$$1\nqvdb\nQvFact$$a\n";
    const std::string path = folder.Write("Kelvaroth.dat", text);
    EXPECT_EQ(ScanExternalSources(path), 4u);
    EXPECT_EQ(ReadBytes(path), text);
    EXPECT_EQ(ScanExternalSources(folder.File("missing.dat")), 0u);
}

TEST(DataFileTest, AppendDataFileKeepsEarlierLines) {
    TempFolder folder;
    const std::string path = folder.Write("Kelvaroth.dat", "QvDB$$x\n");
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
    EXPECT_FALSE(AppendDataFile(folder.File("missing/Kelvaroth.dat"), {{"a"}}));
    EXPECT_FALSE(AppendDataFile(folder.File("plain/Kelvaroth.dat"), {{"a"}}));
    EXPECT_FALSE(AppendDataFile(folder.Path().string(), {{"a"}}));
}

} // namespace
