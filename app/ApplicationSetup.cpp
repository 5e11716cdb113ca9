#include "app/ApplicationSetup.h"

#include "platform/AppFont.h"

#include <QApplication>

#include <clocale>

void SetUpApplication() {
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Kelvaroth"));
    SetApplicationFont();
}
