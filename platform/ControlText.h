#pragma once
// The text of a control whatever its widget class, like a window's text: the text of an edit
// (multi-line: lines joined by "\n"), a static text, a button or a group box's title, and the
// current text of a combo box (setting it changes only an editable one's text; a drop-down
// list keeps its selection). Other widgets have no text: "" and no change.

#include <QString>

class QWidget;

QString GetWindowText(const QWidget& widget);
void SetWindowText(QWidget& widget, const QString& text);
