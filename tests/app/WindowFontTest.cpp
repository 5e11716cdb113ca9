// Every window keeps its template font when the application font changes after start-up, as
// a platform theme or the desktop's font settings change it.

#include "WindowFonts.h"

#include "platform/AppFont.h"
#include "runtime/RuntimeState.h"

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>

namespace {

class WindowFont : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        ResetRuntimeState();
        SetApplicationFont(); // as the program sets it at start-up
        ASSERT_TRUE(folder.isValid());
        std::filesystem::current_path(folder.path().toStdString());
    }
    void TearDown() override {
        SetApplicationFont();
        std::filesystem::current_path(original);
        ResetRuntimeState();
        CFactsDlg::ResetStorage();
        CFactFile::ResetStorage();
        CExplanation::ResetStorage();
        CConsultation::ResetStorage();
        CConditionEntry::ResetStorage();
    }

    const std::filesystem::path original = std::filesystem::current_path();
    QTemporaryDir folder;
};

TEST_P(WindowFont, KeepsTheTemplateFontWhenTheApplicationFontChangesAfterItOpens) {
    const std::unique_ptr<QWidget> window = GetParam().make();
    window->show();
    QFont large(QStringLiteral("DejaVu Serif"), 11);
    large.setBold(true);
    large.setItalic(true);
    QApplication::setFont(large);
    QApplication::setFont(large, "QPushButton"); // a theme's font of one kind of control
    QCoreApplication::processEvents();
    ExpectTemplateFont(*window);
    window->hide();
}

TEST_P(WindowFont, KeepsTheTemplateFontWhenOpenedUnderAnotherApplicationFont) {
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 14, QFont::Bold));
    const std::unique_ptr<QWidget> window = GetParam().make();
    window->show();
    QCoreApplication::processEvents();
    ExpectTemplateFont(*window);
    window->hide();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowFont, ::testing::ValuesIn(kWindows),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
