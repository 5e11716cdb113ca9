#pragma once
// Adding entries to combo and list boxes as the template's style says: a control with
// style::Sort keeps its entries in case-insensitive order (a new entry goes after the entries
// equal to it, so ties keep the order of adding); others append. Both return the new index.
// Adding selects nothing: a combo box without a selection keeps none (and its edit text).
//
// A combo box reports a selection change only for a user's pick (ComboPicks.h): connect
// QComboBox::activated, not currentIndexChanged.

#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;

// Where `text` goes in `sorted`, an already sorted list.
qsizetype SortedInsertPosition(const QStringList& sorted, const QString& text);

int AddString(QComboBox& combo, const QString& text);
int AddString(QListWidget& list, const QString& text);

// Removes every entry of the combo box and empties an editable one's text field, also a text
// typed there while nothing was selected.
void ResetContent(QComboBox& combo);
