// The fact editor's opening: the header, and the grid filled from a facts file or from facts
// in memory.

#include "FactFileFixture.h"

#include <ostream>

namespace {

// The file is given as exact bytes, because line ends and a missing last line break are part of
// what is tested.
struct FileCase {
    const char* name;
    std::string bytes;
    GridRows data; // the rows under the header
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class FactFileLines : public FactEditorTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(FactFileLines, ShowOneRowPerFact) {
    auto editor = OpenBytes(GetParam().bytes);
    GridRows expected{kHeader};
    expected.insert(expected.end(), GetParam().data.begin(), GetParam().data.end());
    EXPECT_EQ(Shown(*editor), expected);
    // Checks the grid's own count as well, header included, so an empty file must give exactly 1.
    EXPECT_EQ(editor->m_grid->Rows(), static_cast<int>(expected.size()));
}

// Fields are split at every dollar and placed by position: "Name$va$lue$90$EndGame" puts 90 in the
// goal column, and EndGame falls into the unshown fifth field. Decimals are cut at the first dot,
// so "1.2.3" shows 1, yet ".5" stays whole. Short lines leave empty cells, while empty or blank
// lines give no row.
INSTANTIATE_TEST_SUITE_P(
    FactEditor, FactFileLines,
    ::testing::Values(
        FileCase{
            "ConsultationLine", "King2Rook$3$100.000000$EndGame\n", {"EndGame|King2Rook|3|100"}},
        FileCase{"CrLfLineEnds", "a$b$85$C\r\nd$e$1.2.3$F\r\n", {"C|a|b|85", "F|d|e|1"}},
        FileCase{"NoLastLineBreak", "a$b$.5$C\nd$e$$F", {"C|a|b|.5", "F|d|e|"}},
        FileCase{"ExtVarInAnyCase",
                 "x$1$50$&extvar&\ny$2$60$&EXTVAR&$ from the User\nz$3$70$&ExtVar&$ from the "
                 "User$more\nw$4$80$External Variable\n",
                 {"External Variable|x|1|50", "External Variable|y|2|60",
                  "External Variable|z|3|70", "External Variable|w|4|80"}},
        FileCase{"DollarInsideAValue", "Name$va$lue$90$EndGame\n", {"90|Name|va|lue"}},
        FileCase{
            "ShortAndBlankLines", "Lonely\n\n  \nTwo$fields\n\n\n", {"|Lonely||", "|Two|fields|"}},
        FileCase{"BlanksStayAndTheSourceIsNotShown",
                 " n $v $92.500000$ C $ from the Rules\n",
                 {" C | n |v |92"}},
        FileCase{"EmptyFile", "", {}}),
    [](const ::testing::TestParamInfo<FileCase>& case_) { return std::string(case_.param.name); });

TEST_F(FactEditorTest, AMissingFileShowsTheHeaderAlone) {
    auto editor = OpenFile(folder.File("missing.cnf"));
    EXPECT_EQ(Shown(*editor), GridRows{kHeader});
    // An empty path is treated like a missing file: the editor still opens, with no rows.
    auto unnamed = OpenFile("");
    EXPECT_EQ(Shown(*unnamed), GridRows{kHeader});
}

TEST_F(FactEditorTest, HeaderTextsAndColumnWidths) {
    auto editor = OpenMemory({});
    const FlexGrid& grid = *editor->m_grid;
    EXPECT_EQ(Shown(*editor), GridRows{kHeader});
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.TextMatrix(0, 0), QString());
    // Widths are in twips. The last column is expected to keep the grid's default, unlike the four
    // before it.
    EXPECT_EQ((std::vector<int>{grid.ColWidth(0), grid.ColWidth(1), grid.ColWidth(2),
                                grid.ColWidth(3), grid.ColWidth(4)}),
              (std::vector<int>{500, 1500, 1500, 1500, FlexGrid::kDefaultColWidthTwips}));
    // The edit box stays hidden until a cell is entered, and opening the editor does not count as
    // entering one.
    EXPECT_FALSE(editor->m_edit->isVisible());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Fact File"));
}

// Facts in memory follow the same display rules as file lines. "Short" has two fields and leaves
// two cells empty, and the sixth field of the last fact is ignored.
TEST_F(FactEditorTest, MemoryModeShowsTheFactsHandedInInOrder) {
    const FactTable facts{{"King2Rook", "3", "100.000000", "EndGame", " from the User"},
                          {"Ext", "v", "85", "&exTVar&"},
                          {"Short", "1"},
                          {"Game", "Safe", "1.2.3", "EndGame", " from the Rules", "extra"}};
    auto editor = OpenMemory(facts);
    EXPECT_TRUE(editor->m_bInMemory);
    EXPECT_EQ(Shown(*editor),
              (GridRows{kHeader, "EndGame|King2Rook|3|100", "External Variable|Ext|v|85",
                        "|Short|1|", "EndGame|Game|Safe|1"}));
}

TEST_F(FactEditorTest, EachOpeningShowsOnlyWhatItsModeStored) {
    auto first = OpenMemory({{"a", "1", "10", "C"}});
    // Closed without OK, so the stored facts are still those handed in.
    first->close();
    const std::string path = folder.Write("Facts.cnf", "b$2$20$D\n");
    auto second = OpenFile(path);
    EXPECT_EQ(Shown(*second), (GridRows{kHeader, "D|b|2|20"}));
    // Opening a file fills the grid from the file alone and leaves the facts held in memory as
    // they were.
    EXPECT_EQ(CFactFile::GetFacts(), (FactTable{{"a", "1", "10", "C"}}));
}

} // namespace
