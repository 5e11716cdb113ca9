#pragma once
// Selecting an entry of a pick-only list by a text, as the settings windows open.

#include <QString>

class QComboBox;

// Selects the first entry, in the order shown, that begins with `text` without regard to
// case; an empty text, or one that no entry begins with, leaves no entry selected. Returns
// the index selected, or -1.
int SelectString(QComboBox& combo, const QString& text);
