// Every label of the auxiliary windows shows its whole text in the application's font.

#include "DialogTestFixture.h"
#include "dialogs/COMDlg.h"
#include "dialogs/ConnectionStringDlg.h"
#include "dialogs/DatabaseDlg.h"
#include "dialogs/FTPDlg.h"
#include "dialogs/SocketDlg.h"

#include <QFontMetrics>
#include <QLabel>

#include <memory>

namespace {

// Holds a function instead of a window, so that the window is built inside the running test, after
// the fixture's set-up, and not while the list of cases is put together.
struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<Dialog>()> make;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class LabelsFit : public DialogTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(LabelsFit, EveryLabelHoldsItsWholeText) {
    std::unique_ptr<Dialog> dlg = GetParam().make();
    // The labels are measured only once the window is shown, with the sizes the user sees.
    dlg->show();
    for (const QLabel* label : dlg->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        const QFontMetrics metrics = label->fontMetrics();
        // Wrapping breaks lines between words only, so a single word wider than its label would be
        // cut off even where the height below is sufficient.
        for (const QString& word : label->text().split(u' ', Qt::SkipEmptyParts)) {
            EXPECT_LE(metrics.horizontalAdvance(word), label->width());
        }
        // The rectangle gives only the width. Its height of 0 does not limit the result, which
        // grows to the height the wrapped lines need.
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, label->width(), 0), Qt::TextWordWrap, label->text());
        EXPECT_LE(wrapped.height(), label->height());
        EXPECT_TRUE(dlg->rect().contains(label->geometry()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LabelsFit,
    ::testing::Values(WindowCase{"ExternalVariable",
                                 [] {
                                     // The variable is static state of the class and is set before
                                     // the window is constructed.
                                     CExternalVariable::SetVariable(QStringLiteral("ServerPort"),
                                                                    3);
                                     return std::make_unique<CExternalVariable>();
                                 }},
                      WindowCase{"COM", [] { return std::make_unique<CCOMDlg>(); }},
                      WindowCase{"Database", [] { return std::make_unique<CDatabaseDlg>(); }},
                      WindowCase{"ConnectionString",
                                 [] { return std::make_unique<CConnectionStringDlg>(); }},
                      WindowCase{"FTP", [] { return std::make_unique<CFTPDlg>(); }},
                      WindowCase{"Socket", [] { return std::make_unique<CSocketDlg>(); }}),
    [](const ::testing::TestParamInfo<WindowCase>& param) {
        // GoogleTest accepts only letters, digits and underscores here, and the names must differ
        // from each other.
        return std::string(param.param.name);
    });

} // namespace
