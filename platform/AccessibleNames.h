#pragma once
// Names that screen readers read for the controls of a dialog built from its template.
//
// A static text labels the edit, list or combo box that follows it in template order: it
// becomes that control's buddy and gives it its name. Every other control with a text of its
// own is named by that text. The "&" mnemonic marker is not part of a name.

#include "platform/DialogTemplate.h"

#include <QString>

#include <span>

class QWidget;

// `widgets` holds the widget built for each of `controls`, in the same order.
void NameControls(std::span<const ControlTemplate> controls, std::span<QWidget* const> widgets);

// Follows a new text of `widget`: a button or group box is renamed, a static text renames its
// buddy. The text of other controls is their content, not their name.
void RenameFromText(QWidget& widget, const QString& text);

// `text` as a reader says it: "&Run" is "Run", "&&" is one "&".
QString WithoutMnemonic(const QString& text);
