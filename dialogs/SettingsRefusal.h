#pragma once
// What the settings windows share: the refusal of an OK, and their trimming of a typed text.

#include <QString>

class QWidget;

// A message box owned by `dialog`, captioned with the application's name, with the OK button
// alone and no icon; then the focus goes to `focus` (left where it is without one).
void RefuseSetting(QWidget* dialog, const QString& text, QWidget* focus);

// The text without blank, tab, line feed, vertical tab, form feed or carriage return at
// either end.
QString TrimmedSetting(const QString& text);
