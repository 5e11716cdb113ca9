#pragma once
// LineList: a list box for many lines of text. The lines are kept once, as bytes back to back
// (TextLines); the view makes texts only of the lines it paints, all of one height. It is a
// table of one column without headers or grid: a table places rows of a fixed height by
// arithmetic, where a list view lays out every row when its lines are set, so a list of a
// million lines opens at once. Selection and keys are those of a single-selection list box; a
// line wider than the list is cut at its right edge.

#include <QAbstractListModel>
#include <QTableView>

#include <cstddef>
#include <string_view>
#include <vector>

// Lines of bytes that need not be UTF-8 (they show as KeptBytes.h says), in the order appended.
class TextLines {
public:
    void Append(std::string_view line);
    std::size_t Count() const { return m_ends.size(); }
    std::string_view At(std::size_t index) const; // index below Count()

private:
    std::vector<char> m_bytes;
    std::vector<std::size_t> m_ends; // where each line ends in m_bytes
};

class LineListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void SetLines(TextLines lines);
    const TextLines& Lines() const { return m_lines; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    TextLines m_lines;
};

class LineList : public QTableView {
    Q_OBJECT

public:
    explicit LineList(QWidget* parent = nullptr);

    // Replaces every line.
    void SetLines(TextLines lines);
    int Count() const;
    QString Text(int row) const; // "" outside the list

protected:
    void changeEvent(QEvent* event) override;
    // Home and End go to the first and the last line, and Page Up and Page Down by the rows in
    // view, as in a list box (a table's Home and End go to the ends of the row).
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    // Every row as high as one line of text in the list's font and style.
    void FitRowHeight();

    LineListModel* m_model;
};
