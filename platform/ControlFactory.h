#pragma once
// Creation of one control widget from its template entry (used by Dialog).

#include "platform/DialogTemplate.h"

class QWidget;

// Dynamic properties that record template styles a widget class has no setting for.
inline constexpr const char* kSortProperty = "kelvarothSort";           // style::Sort
inline constexpr const char* kEnterToDialogProperty = "kelvarothEnter"; // multi-line, no WantReturn

// Creates the widget for `control` as a child of `parent`: class by kind, text, geometry in
// pixels, focus policy from style::TabStop, and the kind's styles. Hidden and Disabled are
// applied too. Radio groups and up-down buddies are the caller's business.
QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);

// Places `widget` at the control's geometry (combo boxes: the closed height; the template's
// height includes the drop-down list).
void PlaceControl(QWidget& widget, const ControlTemplate& control);
