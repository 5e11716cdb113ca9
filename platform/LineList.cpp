/*
 * Shows stored lines through a one-column table. SetLines moves the bytes into the model, whose
 * reset makes the view ask for its rows anew; data() then converts a single line at each request.
 * Row height does not come from the lines: FitRowHeight measures a sample text, at construction
 * and again when the font or style changes.
 */
#include "platform/LineList.h"

#include "platform/KeptBytes.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <utility>

void TextLines::Append(std::string_view line) {
    m_bytes.insert(m_bytes.end(), line.begin(), line.end());
    // Only the end is stored, as a line begins where the one before ends: "ab", "" and "c" give 2,
    // 2, 3.
    m_ends.push_back(m_bytes.size());
}

std::string_view TextLines::At(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
    return {m_bytes.data() + begin, m_ends[index] - begin};
}

void LineListModel::SetLines(TextLines lines) {
    // The swap must lie between the two reset calls, so that views drop indexes into the old
    // lines.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int LineListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a line, and lines have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.Count());
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    // TextLines::At does not check its index, so a bad one must be turned away here.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    return TextOfBytes(m_lines.At(static_cast<std::size_t>(index.row())));
}

LineList::LineList(QWidget* parent) : QTableView(parent), m_model(new LineListModel(this)) {
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the list, as it leaves a list box
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true); // the one column fills the list's width
    verticalHeader()->hide();
    // Fixed rows cannot be dragged to another height, so all keep the default size set by
    // FitRowHeight.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FitRowHeight();
}

void LineList::SetLines(TextLines lines) {
    m_model->SetLines(std::move(lines));
}

int LineList::Count() const {
    return m_model->rowCount();
}

QString LineList::Text(int row) const {
    return row >= 0 && row < Count()
               ? TextOfBytes(m_model->Lines().At(static_cast<std::size_t>(row)))
               : QString();
}

void LineList::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FitRowHeight();
    }
}

QModelIndex LineList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action == MoveHome || action == MoveEnd) {
        // With Control the table's own Home and End go to the first and last row.
        modifiers |= Qt::ControlModifier;
    }
    if ((action == MovePageDown || action == MovePageUp) && Count() > 0) {
        // A page is one row less than the rows wholly in view, so that the row left is still
        // seen after the move.
        const int height = rowHeight(0);
        // A view 200 high with rows of 20 gives a page of 9, so Page Down from row 4 goes to row
        // 13. The lower limit of 1 keeps the keys moving in a very low list.
        const int page = height > 0 ? std::max(1, viewport()->height() / height - 1) : 1;
        // Without a current line the row is -1, which counts as row 0.
        const int current = std::max(0, currentIndex().row());
        const int row = action == MovePageDown ? std::min(Count() - 1, current + page)
                                               : std::max(0, current - page);
        return m_model->index(row, 0);
    }
    return QTableView::moveCursor(action, modifiers);
}

void LineList::FitRowHeight() {
    // The height the item delegate gives a row of one line of text.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The style counts the text in the size only when this feature is set.
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("X");
    const QSize size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    // The header's own minimum could otherwise keep rows higher than the text needs.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(size.height());
}
