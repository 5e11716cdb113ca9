#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

// main() for widget tests: one QApplication for the whole executable, on the offscreen
// platform unless the environment names another (test discovery runs without ctest's env).
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
