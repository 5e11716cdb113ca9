#pragma once
// The application's font: the dialog templates are laid out for base units 6 x 13, which an
// 8-point DejaVu Sans fills (about 6 pixels a character, 13 pixels a line).

#include <QApplication>
#include <QFont>

inline void SetApplicationFont() {
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
}
