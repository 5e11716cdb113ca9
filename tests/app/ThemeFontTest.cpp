// Every window keeps its template font under a platform theme that sets a larger font of its
// own after start-up: qt6ct, given an 11-point font in a configuration folder of the test's.
// The theme is chosen before the application exists, so this test has a main of its own.

#include "WindowFonts.h"

#include "app/ApplicationSetup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

constexpr char kThemeSettings[] = "[Appearance]\n"
                                  "custom_palette=false\n"
                                  "style=Fusion\n"
                                  "[Fonts]\n"
                                  "fixed=\"DejaVu Sans Mono,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"
                                  "general=\"DejaVu Sans,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n";

class ThemeFont : public ::testing::TestWithParam<WindowCase> {};

TEST(ThemeFontSetUp, TheThemeSetsItsFontOverTheProgramsOwn) {
    EXPECT_EQ(QApplication::font().pointSize(), 11);
}

TEST_P(ThemeFont, KeepsTheTemplateFont) {
    const std::unique_ptr<QWidget> window = GetParam().make();
    window->show();
    QCoreApplication::processEvents();
    ExpectTemplateFont(*window);
    window->hide();
}

INSTANTIATE_TEST_SUITE_P(Windows, ThemeFont, ::testing::ValuesIn(kWindows),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir config;
    if (!config.isValid() || !QDir(config.path()).mkpath(QStringLiteral("qt6ct"))) {
        return 1;
    }
    QFile settings(config.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(kThemeSettings) < 0) {
        return 1;
    }
    settings.close();
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORMTHEME", "qt6ct", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    SetUpApplication();                // as the program starts
    QCoreApplication::processEvents(); // the theme applies its settings once the loop runs
    return RUN_ALL_TESTS();
}
