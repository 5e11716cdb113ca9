/*
 * Keeps a current cell and a moving selection end on top of a Qt table view, in coordinates that
 * count the fixed row and column, while Qt's indexes count data cells only. Mouse input and the
 * setters go through MoveCurrent or ExtendTo, and plain navigation keys through the base view.
 * Each change of Qt's current index comes back through currentChanged, which updates the members
 * and raises the cell events. Structure changes set m_silent around the model call to hold those
 * events back, then call KeepCurrentInRange to bring the members and Qt's index together again.
 */
#include "platform/FlexGrid.h"

#include "platform/FlexGridModel.h"
#include "platform/KeptBytes.h"
#include "platform/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;
// Keeps `index` within first..count-1; count-1 when nothing is above `first`, never below 0.
int Within(int index, int first, int count) {
    // Within(5, 1, 3) gives 2. Within(0, 1, 1) gives 0, which is the fixed row itself, so a result
    // still has to pass IsDataCell before it is used as a data cell.
    return std::max(0, std::min(std::max(index, first), count - 1));
}

bool IsNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

FlexGrid::FlexGrid(int rows, int cols, int fixedRows, int fixedCols, QWidget* parent)
    : QTableView(parent),
      m_model(new FlexGridModel(std::clamp(fixedRows, 0, 1), std::clamp(fixedCols, 0, 1), this)),
      m_fixedRows(std::clamp(fixedRows, 0, 1)), m_fixedCols(std::clamp(fixedCols, 0, 1)),
      m_row(m_fixedRows), m_col(m_fixedCols), m_rowSel(m_fixedRows), m_colSel(m_fixedCols) {
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Column widths in twips are given for a narrower face than the program's font: the
    // condensed face of the same family fits them (the normal one where there is none).
    QFont condensed = font();
    condensed.setStretch(QFont::SemiCondensed);
    setFont(condensed);
    horizontalHeader()->setFont(condensed);
    verticalHeader()->setFont(condensed);

    QHeaderView* top = horizontalHeader();
    top->setVisible(m_fixedRows > 0);
    top->setSectionsClickable(false);
    top->setHighlightSections(false);
    // Zero lifts the header's lower limit on section sizes, so that narrow twip widths are kept as
    // given.
    top->setMinimumSectionSize(0);
    // Fixed sections cannot be dragged by the user, so m_colWidths stays the source of the column
    // widths.
    top->setSectionResizeMode(QHeaderView::Fixed);
    top->setDefaultAlignment(kCellAlignment);
    top->setFixedHeight(PixelsY(kDefaultRowHeightTwips));

    QHeaderView* side = verticalHeader();
    side->setVisible(m_fixedCols > 0);
    side->setSectionsClickable(false);
    side->setHighlightSections(false);
    side->setMinimumSectionSize(0);
    side->setSectionResizeMode(QHeaderView::Fixed);
    side->setDefaultAlignment(kCellAlignment);
    side->setDefaultSectionSize(PixelsY(kDefaultRowHeightTwips));

    m_silent = true;
    m_model->SetCols(cols);
    m_model->SetRows(rows);
    m_silent = false;
    // Cols() and not `cols`, because the model raises a count that is below the number of fixed
    // columns. ApplyWidths reads one entry per column, so the vector must be filled first.
    m_colWidths.assign(static_cast<std::size_t>(Cols()), kDefaultColWidthTwips);
    ApplyWidths();
    KeepCurrentInRange();
}

int FlexGrid::Rows() const {
    return m_model->Rows();
}

void FlexGrid::SetRows(int rows) {
    // Removing rows can make Qt pick another current index during the call; m_silent lets
    // currentChanged follow it without raising events.
    m_silent = true;
    m_model->SetRows(rows);
    m_silent = false;
    KeepCurrentInRange();
}

int FlexGrid::Cols() const {
    return m_model->Cols();
}

void FlexGrid::SetCols(int cols) {
    m_silent = true;
    m_model->SetCols(cols);
    m_silent = false;
    // Remaining columns keep their widths and new ones get the default, so a column that was cut
    // off and added again starts at the default. This must come before ApplyWidths, which reads an
    // entry for every column.
    m_colWidths.resize(static_cast<std::size_t>(Cols()), kDefaultColWidthTwips);
    ApplyWidths();
    KeepCurrentInRange();
}

QString FlexGrid::TextMatrix(int row, int col) const {
    return TextOfBytes(m_model->Bytes(row, col));
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    m_model->SetBytes(row, col,
                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::string FlexGrid::TextMatrixBytes(int row, int col) const {
    return std::string(m_model->Bytes(row, col));
}

void FlexGrid::SetTextMatrixBytes(int row, int col, std::string_view bytes) {
    m_model->SetBytes(row, col, bytes);
}

void FlexGrid::SetRowBytes(int row, int firstCol, std::span<const std::string_view> cells) {
    m_model->SetRowBytes(row, firstCol, cells);
}

void FlexGrid::RemoveItem(int row) {
    if (row < m_fixedRows || row >= Rows()) {
        return;
    }
    m_silent = true;
    m_model->RemoveRow(row);
    m_silent = false;
    KeepCurrentInRange();
}

void FlexGrid::Clear() {
    m_model->ClearAll();
}

// A target that is no data cell leaves the selection as it is; ExtendTo makes that check.
void FlexGrid::SetRowSel(int row) {
    ExtendTo(row, m_colSel);
}

void FlexGrid::SetColSel(int col) {
    ExtendTo(m_rowSel, col);
}

int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= Cols()) {
        return 0;
    }
    return m_colWidths[static_cast<std::size_t>(col)];
}

void FlexGrid::SetColWidth(int col, int twips) {
    if (col < 0 || col >= Cols()) {
        return;
    }
    // A negative width restores the default, while 0 is stored as a real width.
    m_colWidths[static_cast<std::size_t>(col)] = twips < 0 ? kDefaultColWidthTwips : twips;
    ApplyWidths();
}

// Qt gives a column's position relative to the viewport, so the viewport's own offset is added to
// reach grid coordinates. With the viewport at 64 and the column at 128 pixels, 96 dpi gives 192
// pixels or 2880 twips. The header branch serves a grid that has no data columns, where m_col
// rests on the fixed one.
int FlexGrid::CellLeft() const {
    const int pixels = m_col < m_fixedCols
                           ? verticalHeader()->x()
                           : viewport()->x() + columnViewportPosition(m_col - m_fixedCols);
    return PixelsToTwips(pixels, logicalDpiX());
}

int FlexGrid::CellTop() const {
    const int pixels = m_row < m_fixedRows
                           ? horizontalHeader()->y()
                           : viewport()->y() + rowViewportPosition(m_row - m_fixedRows);
    return PixelsToTwips(pixels, logicalDpiY());
}

int FlexGrid::CellWidth() const {
    const int pixels =
        m_col < m_fixedCols ? verticalHeader()->width() : columnWidth(m_col - m_fixedCols);
    return PixelsToTwips(pixels, logicalDpiX());
}

int FlexGrid::CellHeight() const {
    const int pixels =
        m_row < m_fixedRows ? horizontalHeader()->height() : rowHeight(m_row - m_fixedRows);
    return PixelsToTwips(pixels, logicalDpiY());
}

// Adding half the divisor rounds to the nearest pixel for sizes from 0 up: 100 twips at 96 dpi is
// (9600 + 720) / 1440 = 7.
int FlexGrid::TwipsToPixels(int twips, int dpi) {
    return (twips * dpi + kTwipsPerInch / 2) / kTwipsPerInch;
}

// The way back is not exact: 7 pixels at 96 dpi give 105 twips, though 100 twips also make 7
// pixels. CellWidth can therefore differ from the ColWidth that was set. A dpi of 0 gives 0 and
// avoids the division.
int FlexGrid::PixelsToTwips(int pixels, int dpi) {
    return dpi > 0 ? (pixels * kTwipsPerInch + dpi / 2) / dpi : 0;
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // No current index is left once the last data cell goes; the members keep their values until
    // KeepCurrentInRange limits them.
    if (!current.isValid()) {
        return;
    }
    const int row = current.row() + m_fixedRows;
    const int col = current.column() + m_fixedCols;
    if (row == m_row && col == m_col) {
        return;
    }
    if (m_silent) {
        m_row = row;
        m_col = col;
        return;
    }
    // LeaveCell has to go out before the members change, since its receivers read the old cell
    // from Row() and Col().
    emit LeaveCell();
    m_row = row;
    m_col = col;
    m_rowSel = row;
    m_colSel = col;
    emit EnterCell();
}

// The base handler is not called, so Qt's own click selection does not compete with the members
// kept here. A press outside the data cells changes nothing and starts no drag.
void FlexGrid::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        return;
    }
    const int row = index.row() + m_fixedRows;
    const int col = index.column() + m_fixedCols;
    m_dragging = true;
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        ExtendTo(row, col);
    } else {
        MoveCurrent(row, col);
        emit Click();
    }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!m_dragging || !event->buttons().testFlag(Qt::LeftButton)) {
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    // Over empty space or outside the cells the moving end stays on the last cell reached.
    if (index.isValid()) {
        ExtendTo(index.row() + m_fixedRows, index.column() + m_fixedCols);
    }
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    m_dragging = false;
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press of a double-click as this event instead of a press, so a
    // double-click on a data cell raises Click twice.
    mousePressEvent(event);
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    if (!IsNavigationKey(event->key())) {
        event->ignore(); // typing never edits a cell; Enter and Esc go to the dialog
        return;
    }
    if (!event->modifiers().testFlag(Qt::ShiftModifier)) {
        // The base view moves its current index, and currentChanged then updates the members and
        // raises the events.
        QTableView::keyPressEvent(event);
        return;
    }
    // Shift+arrow is handled here because the base view would move the current cell, while here
    // only the moving end may move. The other navigation keys are taken without effect.
    event->accept();
    switch (event->key()) {
    case Qt::Key_Up:
        ExtendTo(m_rowSel - 1, m_colSel);
        break;
    case Qt::Key_Down:
        ExtendTo(m_rowSel + 1, m_colSel);
        break;
    case Qt::Key_Left:
        ExtendTo(m_rowSel, m_colSel - 1);
        break;
    case Qt::Key_Right:
        ExtendTo(m_rowSel, m_colSel + 1);
        break;
    default:
        break;
    }
}

bool FlexGrid::IsDataCell(int row, int col) const {
    return row >= m_fixedRows && col >= m_fixedCols && row < Rows() && col < Cols();
}

// With one fixed row and column, cell (3, 2) is model index (2, 1). Callers check IsDataCell
// first, as a fixed cell has no index.
QModelIndex FlexGrid::IndexOf(int row, int col) const {
    return model()->index(row - m_fixedRows, col - m_fixedCols);
}

void FlexGrid::MoveCurrent(int row, int col) {
    if (!IsDataCell(row, col)) {
        return;
    }
    if (row != m_row || col != m_col) {
        // currentChanged emits LeaveCell and EnterCell around the change.
        selectionModel()->setCurrentIndex(IndexOf(row, col), QItemSelectionModel::NoUpdate);
    }
    // This also runs when the cell was current already, so that a wider selection collapses onto
    // it.
    m_rowSel = row;
    m_colSel = col;
    ShowSelection();
}

void FlexGrid::ExtendTo(int row, int col) {
    if (!IsDataCell(row, col)) {
        return;
    }
    m_rowSel = row;
    m_colSel = col;
    ShowSelection();
}

void FlexGrid::ShowSelection() {
    if (!IsDataCell(m_row, m_col) || !IsDataCell(m_rowSel, m_colSel)) {
        selectionModel()->clearSelection();
        return;
    }
    // The moving end may lie above or left of the current cell: from (5, 3) to (2, 4) the block
    // runs from (2, 3) to (5, 4).
    const QModelIndex topLeft = IndexOf(std::min(m_row, m_rowSel), std::min(m_col, m_colSel));
    const QModelIndex bottomRight = IndexOf(std::max(m_row, m_rowSel), std::max(m_col, m_colSel));
    selectionModel()->select(QItemSelection(topLeft, bottomRight),
                             QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::KeepCurrentInRange() {
    const QModelIndex current = currentIndex();
    // Qt's index follows its cell when rows above it go: with row 5 current, removing row 2 leaves
    // it at row 4. It is therefore read before the limits are applied.
    if (current.isValid()) {
        m_row = current.row() + m_fixedRows;
        m_col = current.column() + m_fixedCols;
    }
    m_row = Within(m_row, m_fixedRows, Rows());
    m_col = Within(m_col, m_fixedCols, Cols());
    m_rowSel = Within(m_rowSel, m_fixedRows, Rows());
    m_colSel = Within(m_colSel, m_fixedCols, Cols());
    if (IsDataCell(m_row, m_col) && currentIndex() != IndexOf(m_row, m_col)) {
        m_silent = true;
        selectionModel()->setCurrentIndex(IndexOf(m_row, m_col), QItemSelectionModel::NoUpdate);
        m_silent = false;
    }
    ShowSelection();
}

void FlexGrid::ApplyWidths() {
    for (int col = 0; col < Cols(); ++col) {
        const int pixels = PixelsX(m_colWidths[static_cast<std::size_t>(col)]);
        // The fixed column is drawn by the vertical header and not by a table column, so its width
        // goes there.
        if (col < m_fixedCols) {
            verticalHeader()->setFixedWidth(pixels);
        } else {
            setColumnWidth(col - m_fixedCols, pixels);
        }
    }
}

int FlexGrid::PixelsX(int twips) const {
    return TwipsToPixels(twips, logicalDpiX());
}

int FlexGrid::PixelsY(int twips) const {
    return TwipsToPixels(twips, logicalDpiY());
}
