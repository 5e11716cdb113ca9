// The grid: cells and structure, widths and cell geometry in twips, current cell, selection and
// the enter/leave-cell signals.

#include "platform/FlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A grid of 4 rows x 5 columns, one fixed row and column, with every cell named "r,c".
class Grid : public ::testing::Test {
protected:
    // Every cell's text names its original position, so after a removal or a cut the texts show
    // which cells survived. The signals are connected after the filling.
    void SetUp() override {
        grid.resize(420, 190);
        for (int row = 0; row < grid.Rows(); ++row) {
            for (int col = 0; col < grid.Cols(); ++col) {
                grid.SetTextMatrix(row, col, u"%1,%2"_s.arg(row).arg(col));
            }
        }
        QObject::connect(&grid, &FlexGrid::LeaveCell, [this] { Log("leave"); });
        QObject::connect(&grid, &FlexGrid::EnterCell, [this] { Log("enter"); });
    }

    // Records the current cell as the grid reports it while the signal is being raised. "leave
    // 1,1" therefore also proves that LeaveCell comes before the move, and "enter 3,1" that
    // EnterCell comes after it.
    void Log(const char* what) {
        events.push_back(std::string(what) + " " + std::to_string(grid.Row()) + "," +
                         std::to_string(grid.Col()));
    }

    std::vector<std::string> Column(int col) const {
        std::vector<std::string> texts;
        for (int row = 0; row < grid.Rows(); ++row) {
            texts.push_back(grid.TextMatrix(row, col).toStdString());
        }
        return texts;
    }

    // Rows and columns here count the fixed ones, while the model holds data cells only, hence the
    // 1 taken off each: cell 2,3 is index (1, 2). This fits only a grid with one fixed row and one
    // fixed column, and a fixed cell has no index to ask for.
    QPoint CenterOf(int row, int col) const {
        return grid.visualRect(grid.model()->index(row - 1, col - 1)).center();
    }

    // The position is relative to the viewport, so the event goes to the viewport and not to the
    // grid. A release reports no button held any more; a move reports the left button held, which
    // makes it a drag.
    void Mouse(QEvent::Type type, int row, int col, Qt::KeyboardModifiers modifiers = {}) {
        const QPoint at = CenterOf(row, col);
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, held,
                          modifiers);
        QApplication::sendEvent(grid.viewport(), &event);
    }

    void Click(int row, int col, Qt::KeyboardModifiers modifiers = {}) {
        Mouse(QEvent::MouseButtonPress, row, col, modifiers);
        Mouse(QEvent::MouseButtonRelease, row, col, modifiers);
    }

    // Sends the key straight to the grid, so the result does not depend on which widget has the
    // focus.
    void Key(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&grid, &event);
    }

    FlexGrid grid{4, 5, 1, 1};
    std::vector<std::string> events;
};

using Texts = std::vector<std::string>;

TEST_F(Grid, FixedCellsAreTheHeadersAndHoldTextLikeAnyCell) {
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 5);
    // Header sections count from the first data cell: horizontal section 0 is the text of cell 0,1
    // and vertical section 2 that of cell 3,0.
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), u"0,1"_s);
    EXPECT_EQ(grid.model()->headerData(2, Qt::Vertical).toString(), u"3,0"_s);
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), u"1,1"_s);
    EXPECT_EQ(grid.TextMatrix(0, 0), u"0,0"_s);
    // The last valid cell is 3,4. Reading outside gives an empty text, and writing outside is
    // ignored and adds no row.
    EXPECT_EQ(grid.TextMatrix(4, 1), u""_s);
    EXPECT_EQ(grid.TextMatrix(1, 5), u""_s);
    EXPECT_EQ(grid.TextMatrix(-1, 0), u""_s);
    grid.SetTextMatrix(4, 1, u"ignored"_s);
    EXPECT_EQ(grid.Rows(), 4);
}

TEST_F(Grid, FreshRowsAndColumnsShowNoNumbers) {
    FlexGrid fresh{2, 5, 1, 1};
    // Qt's default header data is the section number plus one, so an unwritten row 3 would show
    // "3" if the model did not answer with its own empty text.
    fresh.SetRows(4);
    EXPECT_EQ(fresh.TextMatrix(3, 0), u""_s);
    EXPECT_EQ(fresh.TextMatrix(0, 4), u""_s);
    EXPECT_EQ(fresh.model()->headerData(2, Qt::Vertical).toString(), u""_s);
    EXPECT_EQ(fresh.model()->headerData(3, Qt::Horizontal).toString(), u""_s);
}

TEST_F(Grid, RowCountKeepsWhatFitsAndTheFixedRowStays) {
    grid.SetRows(2);
    EXPECT_EQ(Column(1), (Texts{"0,1", "1,1"}));
    // The row that comes back is a new, empty one; the "2,1" cut before must not reappear.
    grid.SetRows(3);
    EXPECT_EQ(Column(1), (Texts{"0,1", "1,1", ""}));
    // Zero is below the number of fixed rows, so the count stops at 1.
    grid.SetRows(0);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(Column(1), (Texts{"0,1"}));
}

TEST_F(Grid, RemoveItemRemovesOneDataRowAndNeverTheFixedOne) {
    grid.RemoveItem(2);
    EXPECT_EQ(Column(2), (Texts{"0,2", "1,2", "3,2"}));
    // Neither call removes anything: row 0 is fixed, and after the first removal the rows end at
    // 2.
    grid.RemoveItem(0);
    grid.RemoveItem(3);
    EXPECT_EQ(Column(2), (Texts{"0,2", "1,2", "3,2"}));
    // Each removal moves the rows below up by one, so removing row 1 twice takes both remaining
    // data rows.
    grid.RemoveItem(1);
    grid.RemoveItem(1);
    EXPECT_EQ(Column(2), (Texts{"0,2"}));
}

TEST_F(Grid, ClearEmptiesEveryCellAndKeepsTheCounts) {
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 5);
    for (int col = 0; col < grid.Cols(); ++col) {
        EXPECT_EQ(Column(col), (Texts{"", "", "", ""})) << "column " << col;
    }
    grid.SetTextMatrix(2, 3, u"again"_s);
    EXPECT_EQ(grid.TextMatrix(2, 3), u"again"_s);
}

TEST_F(Grid, ColumnWidthsAreTwipsAndTheFixedColumnIsTheRowHeader) {
    // The pixel figures below hold only at 96 dpi, where a pixel is 1440 / 96 = 15 twips: 1500
    // twips make 100 pixels, and 500 make 33.3, drawn as 33.
    ASSERT_EQ(grid.logicalDpiX(), 96);
    EXPECT_EQ(grid.ColWidth(4), FlexGrid::kDefaultColWidthTwips);
    grid.SetColWidth(0, 500);
    grid.SetColWidth(1, 1500);
    EXPECT_EQ(grid.ColWidth(0), 500);
    EXPECT_EQ(grid.ColWidth(1), 1500);
    EXPECT_EQ(grid.verticalHeader()->width(), 33);
    EXPECT_EQ(grid.columnWidth(0), 100);
    // The view's column 3 is grid column 4, which still has the default width.
    EXPECT_EQ(grid.columnWidth(3), 64);
    // A width of -1 brings the default back; a column outside the grid, such as 5, reports 0.
    grid.SetColWidth(1, -1);
    EXPECT_EQ(grid.ColWidth(1), FlexGrid::kDefaultColWidthTwips);
    EXPECT_EQ(grid.ColWidth(5), 0);
}

struct Conversion {
    int twips;
    int dpi;
    int pixels;
};

void PrintTo(const Conversion& c, std::ostream* os) {
    *os << c.twips << " twips at " << c.dpi << " dpi";
}

class TwipConversion : public ::testing::TestWithParam<Conversion> {};

// The expected value is twips * dpi / 1440, rounded: 500 twips at 120 dpi are 41.67 pixels and
// give 42, where cutting off the fraction would give 41.
TEST_P(TwipConversion, RoundsToTheNearestPixel) {
    EXPECT_EQ(FlexGrid::TwipsToPixels(GetParam().twips, GetParam().dpi), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Grid, TwipConversion,
                         ::testing::Values(Conversion{1500, 96, 100}, Conversion{500, 96, 33},
                                           Conversion{240, 96, 16}, Conversion{1500, 120, 125},
                                           Conversion{500, 120, 42}, Conversion{240, 120, 20},
                                           Conversion{0, 96, 0}),
                         [](const ::testing::TestParamInfo<Conversion>& case_) {
                             // Both numbers go into the name because the same twips occur at two
                             // resolutions, and test names must be unique.
                             return std::to_string(case_.param.twips) + "twipsAt" +
                                    std::to_string(case_.param.dpi);
                         });

TEST_F(Grid, CellGeometryIsWhereTheCellIsDrawn) {
    grid.SetColWidth(0, 500);
    grid.SetColWidth(1, 1500);
    grid.SetColWidth(2, 1500);
    grid.show();
    // visualRect is relative to the viewport, while CellLeft and CellTop also count the frame and
    // headers. Adding the viewport's position brings both into the grid's own coordinates.
    for (const auto& [row, col] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{2, 4}}) {
        grid.SetRow(row);
        grid.SetCol(col);
        const QRect drawn = grid.visualRect(grid.model()->index(row - 1, col - 1))
                                .translated(grid.viewport()->pos())
                                .adjusted(0, 0, 1, 1); // with its grid line
        const QRect told(FlexGrid::TwipsToPixels(grid.CellLeft(), 96),
                         FlexGrid::TwipsToPixels(grid.CellTop(), 96),
                         FlexGrid::TwipsToPixels(grid.CellWidth(), 96),
                         FlexGrid::TwipsToPixels(grid.CellHeight(), 96));
        EXPECT_EQ(told, drawn) << row << "," << col;
    }
    // CellLeft adds up drawn pixels, not the widths that were set: the fixed column of 500 twips
    // counts as 33 * 15 = 495.
    grid.SetRow(3);
    grid.SetCol(2);
    EXPECT_EQ(grid.CellWidth(), 1500);
    EXPECT_EQ(grid.CellHeight(), FlexGrid::kDefaultRowHeightTwips);
    // Left of the cell: the frame, the fixed column (33 px) and column 1 (100 px).
    EXPECT_EQ(grid.CellLeft(), (grid.frameWidth() + 33 + 100) * 15);
}

TEST_F(Grid, MovingTheCurrentCellSignalsLeaveOnTheOldCellThenEnterOnTheNew) {
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    // SetRow and SetCol are two separate moves, so going from 1,1 to 3,4 passes through 3,1 and
    // raises two pairs of signals.
    grid.SetRow(3);
    grid.SetCol(4);
    grid.SetCol(4); // no move, no signal
    grid.SetRow(0); // a fixed row cannot become current
    EXPECT_EQ(events, (Texts{"leave 1,1", "enter 3,1", "leave 3,1", "enter 3,4"}));
    EXPECT_EQ(grid.RowSel(), 3);
}

TEST_F(Grid, AClickMakesTheCellCurrentAndShiftOrDragMovesOnlyTheSelectionEnd) {
    grid.show();
    Click(2, 3);
    EXPECT_EQ(events, (Texts{"leave 1,1", "enter 2,3"}));
    EXPECT_EQ(grid.RowSel(), 2);
    // The current cell stays at 2,3 and the selection's end goes to 3,2. The block between them is
    // rows 2 to 3 by columns 2 to 3, four cells.
    Click(3, 2, Qt::ShiftModifier);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.RowSel(), 3);
    EXPECT_EQ(grid.ColSel(), 2);
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 4);

    events.clear();
    // Only the press moves the current cell; dragging on to row 3 extends the selection to three
    // cells and signals nothing more.
    Mouse(QEvent::MouseButtonPress, 1, 1);
    Mouse(QEvent::MouseMove, 3, 1);
    Mouse(QEvent::MouseButtonRelease, 3, 1);
    EXPECT_EQ(events, (Texts{"leave 2,3", "enter 1,1"}));
    EXPECT_EQ(grid.RowSel(), 3);
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 3);
    // Cell 1,1 is current already, yet a plain click on it still shrinks the selection to that one
    // cell.
    Click(1, 1);
    EXPECT_EQ(grid.RowSel(), 1);
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 1);
}

// A click on the cell that is current already raises no EnterCell, but Click tells of it: also
// after a removed row has moved the current cell silently.
TEST_F(Grid, EveryPlainClickOnACellRaisesClickOnceTheCellIsCurrent) {
    QObject::connect(&grid, &FlexGrid::Click, [this] { Log("click"); });
    grid.show();
    Click(2, 3);
    Click(2, 3);
    // The Shift click adds no third "click" to the events expected below.
    Click(3, 2, Qt::ShiftModifier);
    EXPECT_EQ(events, (Texts{"leave 1,1", "enter 2,3", "click 2,3", "click 2,3"}));

    events.clear();
    // The removed row was the current one. The events were cleared before it, so the single entry
    // expected below also proves that the move to row 1 was silent.
    grid.RemoveItem(2);
    EXPECT_EQ(grid.Row(), 1);
    Click(1, 3);
    EXPECT_EQ(events, (Texts{"click 1,3"}));
}

TEST_F(Grid, ArrowKeysMoveTheCellAndTypedKeysChangeNothing) {
    grid.show();
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    EXPECT_EQ(events, (Texts{"leave 1,1", "enter 2,1", "leave 2,1", "enter 2,2"}));
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.RowSel(), 3);

    events.clear();
    // Item views usually search for an entry by typed characters and open an editor on F2; here
    // neither may move the cell or change its text.
    Key(Qt::Key_X, {}, u"x"_s);
    Key(Qt::Key_3, {}, u"3"_s);
    Key(Qt::Key_F2);
    Key(Qt::Key_Delete);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(grid.TextMatrix(2, 2), u"2,2"_s);
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr); // no cell editor opened
}

TEST_F(Grid, StructureChangesKeepTheCurrentCellInRangeWithoutSignals) {
    grid.SetRow(3);
    grid.SetCol(4);
    events.clear();
    // The current row was the last one, so the current cell falls back to the new last row, 2.
    grid.RemoveItem(3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.RowSel(), 2);
    // With only the fixed row left there is no data row to stand on and Row() is 0; as soon as
    // rows exist again it is 1.
    grid.SetRows(1);
    EXPECT_EQ(grid.Row(), 0);
    grid.SetRows(3);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 4);
    // Columns 0 to 2 remain, so the current column goes from 4 to 2.
    grid.SetCols(3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_TRUE(events.empty());
    // The next real move leaves from the cell that was adjusted silently, 1,2, and not from the
    // last one signalled.
    grid.SetRow(2);
    EXPECT_EQ(events, (Texts{"leave 1,2", "enter 2,2"}));
}

TEST_F(Grid, AGridWithoutFixedCellsShowsNoHeaders) {
    FlexGrid plain{2, 2, 0, 0};
    plain.SetTextMatrix(0, 0, u"a"_s);
    EXPECT_EQ(plain.model()->index(0, 0).data().toString(), u"a"_s);
    // This grid is never shown, so isVisible() would be false in any case; isVisibleTo() tells
    // whether the header itself is hidden.
    EXPECT_FALSE(plain.horizontalHeader()->isVisibleTo(&plain));
    EXPECT_FALSE(plain.verticalHeader()->isVisibleTo(&plain));
    EXPECT_EQ(plain.Row(), 0);
    // Without a fixed row, row 0 is a data row and can be removed.
    plain.RemoveItem(0);
    EXPECT_EQ(plain.Rows(), 1);
}

} // namespace

namespace {

// A shown grid: a written cell that has been painted tells the view, and rows added since the
// last paint show the texts written into them when they are painted.
TEST_F(Grid, WrittenCellsReachTheViewOnceItHasReadThem) {
    grid.show();
    // Painting is what reads the cells through the model, so the window has to be exposed and its
    // events processed before a write can be expected to signal.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();
    QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);

    const std::array<std::string_view, 2> cells{"new", "texts"};
    // Two cells written in one call give one signal, whose range runs from index (1, 0) to (1, 1).
    grid.SetRowBytes(2, 1, cells);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>(), grid.model()->index(1, 0));
    EXPECT_EQ(changed[0][1].value<QModelIndex>(), grid.model()->index(1, 1));

    grid.SetRows(7);
    grid.SetRowBytes(6, 2, cells);
    grid.SetTextMatrix(5, 1, u"late"_s);
    EXPECT_EQ(grid.TextMatrix(6, 2), u"new"_s);
    // model()->data() is the way a painting view reads a cell, so this call stands in for a paint
    // of the new rows.
    EXPECT_EQ(grid.model()->data(grid.model()->index(5, 1)).toString(), u"new"_s);
    EXPECT_EQ(grid.model()->data(grid.model()->index(4, 0)).toString(), u"late"_s);
    changed.clear();
    grid.SetRowBytes(6, 2, cells); // read now, so the view must hear of it
    EXPECT_EQ(changed.size(), 1);

    // A removal above moves a read row up: it still tells the view.
    grid.RemoveItem(1);
    changed.clear();
    // This row was row 6 before the removal and was read under that number.
    grid.SetTextMatrix(5, 2, u"moved"_s);
    EXPECT_EQ(changed.size(), 1);
    // The old row 4 had been read, but it is cut here and a new one takes its number. Nobody has
    // read the new row, so writing to it signals nothing.
    grid.SetRows(3);
    grid.SetRows(5);
    changed.clear();
    grid.SetTextMatrix(4, 1, u"fresh"_s);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(grid.TextMatrix(4, 1), u"fresh"_s);
}

} // namespace
