/*
 * Lets benchmarks time a window up to its first painting. ShowUntilPainted depends on the
 * application StartGui makes, so that call comes first. It runs a local event loop, which the
 * event filter ends after recording the time returned.
 */
#include "GuiBench.h"

#include "app/ApplicationSetup.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>

#include <cstdlib>

void StartGui() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    // Must precede the QApplication, which picks its platform while being constructed; the 0 keeps
    // a value already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // QApplication refers to argc and argv for its whole life, so they are static like it.
    static int argc = 1;
    static char name[] = "kelvaroth_bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    SetUpApplication();
    // The offscreen platform warns at every fixed-size window it shows; the figures would
    // drown in it.
    static const QtMessageHandler forward = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text != u"This plugin does not support propagateSizeHints()") {
                forward(type, context, text);
            }
        });
}

namespace {

// Ends the loop at the first return to it after the window's first paint event.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, QEventLoop& loop) : m_window(window), m_loop(loop) {
        window.installEventFilter(this);
    }

    GuiClock::time_point painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The filter runs before the window handles the paint event, so a direct call would
            // take the time too early.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    painted = GuiClock::now();
                    m_loop.quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& m_window;
    QEventLoop& m_loop;
    bool m_seen = false;
};

} // namespace

GuiClock::time_point ShowUntilPainted(QWidget& window) {
    QEventLoop loop;
    FirstPaintWatch watch(window, loop);
    window.show();
    loop.exec();
    window.removeEventFilter(&watch);
    return watch.painted;
}
