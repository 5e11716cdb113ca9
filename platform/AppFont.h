#pragma once
// The font the dialog templates are laid out for: base units 6 x 13, which an 8-point DejaVu
// Sans fills (about 6 pixels a character, 13 pixels a line).

#include <QApplication>
#include <QFont>

// The template font with every property set, so that no application, class or platform-theme
// font fills in any of them (a theme's size, weight or style would overflow the fixed layout).
inline QFont TemplateFont() {
    QFont font(QStringLiteral("DejaVu Sans"), 8);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// The application's font for what has no template (message boxes, the file chooser). Every
// dialog sets the template font on itself as well, so a later change of the application font
// (a platform theme applies its own after start-up) leaves the windows as laid out.
inline void SetApplicationFont() {
    QApplication::setFont(TemplateFont());
}
