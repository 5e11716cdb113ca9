#include "platform/LineList.h"

#include "platform/KeptBytes.h"

#include <utility>

void TextLines::Append(std::string_view line) {
    m_bytes.insert(m_bytes.end(), line.begin(), line.end());
    m_ends.push_back(m_bytes.size());
}

std::string_view TextLines::At(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
    return {m_bytes.data() + begin, m_ends[index] - begin};
}

void LineListModel::SetLines(TextLines lines) {
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int LineListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.Count());
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    return TextOfBytes(m_lines.At(static_cast<std::size_t>(index.row())));
}

LineList::LineList(QWidget* parent) : QListView(parent), m_model(new LineListModel(this)) {
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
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
