// Start-up of kelvaroth. The program takes no command line: Qt is given the program name only.

#include "app/KelvarothApp.h"
#include "app/QuestionDialogAsker.h"
#include "platform/AppFont.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv) {
    int qtArgc = 1;
    char programName[] = "kelvaroth";
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : programName, nullptr};
    QApplication application(qtArgc, qtArgv);
    // QApplication makes the C library follow the user's locale; numbers stay in the C form.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Kelvaroth"));
    SetApplicationFont();
    // The asking pass asks its questions in the question dialog.
    InstallQuestionDialogAsker();

    CKelvarothApp app;
    app.InitInstance();
    return 0;
}
