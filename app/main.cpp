// Start-up of kelvaroth. The program takes no command line: Qt is given the program name only.

#include "app/ApplicationSetup.h"
#include "app/FileSizeSignal.h"
#include "app/KelvarothApp.h"
#include "app/QuestionDialogAsker.h"

#include <QApplication>

int main(int argc, char** argv) {
    IgnoreFileSizeSignal();
    int qtArgc = 1;
    char programName[] = "kelvaroth";
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : programName, nullptr};
    QApplication application(qtArgc, qtArgv);
    SetUpApplication();
    // The asking pass asks its questions in the question dialog.
    InstallQuestionDialogAsker();

    CKelvarothApp app;
    app.InitInstance();
    return 0;
}
