#include "platform/CaptionWidth.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <QWindow>

namespace {

// Minimise, maximise and close; the window's icon on the other side is no wider.
constexpr int kTitleBarButtons = 3;

QFont TitleFont() {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return font;
}

// Window managers draw their titles with their own font settings, often at the resolution the
// X server reports rather than Qt's (100 against 96 dots per inch under Xvfb), and with a
// shadow: the caption is given a sixteenth more than Qt measures.
int TitleTextWidth(const QString& caption) {
    const int advance = QFontMetrics(TitleFont()).horizontalAdvance(caption);
    return advance + (advance + 15) / 16;
}

} // namespace

std::optional<WindowFrame> ShownFrame(const QWidget* window) {
    if (window == nullptr || !window->isWindow() || !window->isVisible()) {
        return std::nullopt;
    }
    // The native window's margins, asked of the window system when they changed: the widget's
    // own frame geometry can keep margins read before the window manager framed the window.
    const QWindow* handle = window->windowHandle();
    if (handle == nullptr) {
        return std::nullopt;
    }
    const QMargins margins = handle->frameMargins();
    const WindowFrame frame{margins.left(), margins.top(), margins.right(), margins.bottom()};
    // A frame with no title bar above its bottom border is no window manager's.
    if (frame.top <= frame.bottom) {
        return std::nullopt;
    }
    return frame;
}

std::optional<WindowFrame> AnyShownFrame(const QWidget* preferred) {
    if (preferred != nullptr) {
        if (const auto frame = ShownFrame(preferred->window())) {
            return frame;
        }
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto frame = ShownFrame(window)) {
            return frame;
        }
    }
    return std::nullopt;
}

WindowFrame EstimatedFrame() {
    const int line = QFontMetrics(TitleFont()).height();
    constexpr int kBorder = 2;
    return {kBorder, line * 3 / 2 + kBorder, kBorder, kBorder};
}

int CaptionFitWidth(const QString& caption, const WindowFrame& frame) {
    const int titleBar = frame.top - frame.bottom;
    return TitleTextWidth(caption) + 2 * kTitleBarButtons * titleBar + frame.left + frame.right;
}
