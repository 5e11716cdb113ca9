#pragma once
// LineList: a list box for many lines of text. The lines are kept once, as bytes back to back
// (TextLines); the view makes texts only of the lines it paints, all of one height, so a list of
// a million lines opens at once. Selection and keys are those of a single-selection list box.

#include <QAbstractListModel>
#include <QListView>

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

class LineList : public QListView {
    Q_OBJECT

public:
    explicit LineList(QWidget* parent = nullptr);

    // Replaces every line.
    void SetLines(TextLines lines);
    int Count() const;
    QString Text(int row) const; // "" outside the list

private:
    LineListModel* m_model;
};
