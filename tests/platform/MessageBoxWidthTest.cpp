// Message boxes wide enough for the window manager to show their whole caption beside its
// title-bar buttons.

#include "platform/AppFont.h"
#include "platform/CaptionWidth.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kLongCaption = u"Kelvaroth Knowledge Base Consultation about the Endgame"_s;

// Openbox's Clearlooks theme at 100 dpi, as measured on a shown window: a 19-pixel title bar
// over a 1-pixel border. Below these box widths it cut the caption short (160 and 474 did).
const WindowFrame kClearlooks{1, 20, 1, 1};

struct FitCase {
    const char* name;
    QString caption;
    WindowFrame frame;
    int atLeast; // the narrowest box that showed the whole caption
};

TEST(CaptionFitWidth, LeavesRoomForTheCaptionBesideTheTitleBarButtons) {
    SetApplicationFont();
    const FitCase cases[] = {
        {"ApplicationNameUnderClearlooks", u"Kelvaroth"_s, kClearlooks, 172},
        {"LongCaptionUnderClearlooks", kLongCaption, kClearlooks, 494},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(CaptionFitWidth(c.caption, c.frame), c.atLeast);
    }
}

// The buttons' room follows the title bar: on both sides of a centred caption, three buttons
// as wide as the bar is high.
TEST(CaptionFitWidth, GrowsWithTheTitleBarAndTheBorders) {
    SetApplicationFont();
    const int base = CaptionFitWidth(u"Kelvaroth"_s, kClearlooks);
    struct Case {
        const char* name;
        WindowFrame frame;
        int more;
    };
    const Case cases[] = {
        {"TallerTitleBar", {1, 30, 1, 1}, 6 * 10},
        {"ThickerBorders", {4, 23, 4, 4}, 6},
        {"SameTitleBarThickerBottom", {1, 23, 1, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CaptionFitWidth(u"Kelvaroth"_s, c.frame) - base, c.more);
    }
    // Without a window manager's frame, the estimate is no narrower than the measured theme.
    EXPECT_GE(CaptionFitWidth(u"Kelvaroth"_s, EstimatedFrame()), base);
}

// Waits until the window manager has framed the window; false where none does (offscreen). A
// loaded machine can take seconds to frame a window, so the wait is long; it ends at the frame.
bool WaitForFrame(const QWidget& window) {
    return QTest::qWaitFor([&window] { return ShownFrame(&window).has_value(); }, 20000);
}

struct ShownBox {
    int width = 0;
    std::optional<WindowFrame> frame;
};

// Shows the real box over a shown main window and measures it once the window manager has
// framed it.
ShownBox ShowAndMeasure(QWidget& owner, const QString& caption) {
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                if (WaitForFrame(*box)) {
                    // Let a width set from the box's own frame take effect.
                    QTest::qWait(300);
                    shown.frame = ShownFrame(box);
                }
                shown.width = box->width();
                box->accept();
            }
        }
    });
    ShowMessageBox(&owner, u"Hi"_s, caption);
    return shown;
}

// Under a window manager the box leaves the caption the room its real title bar needs: the
// frame is measured on the shown box itself, not assumed.
TEST(MessageBoxTitleBar, ShownBoxFitsItsCaptionInTheRealFrame) {
    SetApplicationFont();
    QApplication::setApplicationName(u"Kelvaroth"_s);
    QWidget owner;
    owner.resize(300, 200);
    if (QGuiApplication::platformName() == u"offscreen"_s) {
        GTEST_SKIP() << "no window manager frames windows offscreen";
    }
    owner.show();
    if (!WaitForFrame(owner)) {
        GTEST_SKIP() << "no window manager frames windows on this display";
    }
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    for (const QString& caption : {QString(), kLongCaption}) {
        const QString shownCaption = caption.isEmpty() ? u"Kelvaroth"_s : caption;
        SCOPED_TRACE(shownCaption.toStdString());
        const ShownBox shown = ShowAndMeasure(owner, caption);
        ASSERT_TRUE(shown.frame.has_value());
        const int titleBar = shown.frame->top - shown.frame->bottom;
        EXPECT_GE(shown.width, CaptionFitWidth(shownCaption, *shown.frame));
        EXPECT_GE(shown.width,
                  QFontMetrics(titleFont).horizontalAdvance(shownCaption) + 6 * titleBar);
    }
}

} // namespace
