/*
 * Repeats consultations by single-shot timers. Start arms the first; OnTimer runs a cycle unless a
 * consultation is under way or another modal window is open, in which case it waits for that to
 * end and arms again without delay. RunCycle arms the next timer once its log is written. Stop
 * sets a flag that both test, and rejects the windows of a running cycle.
 */
#include "app/ScheduledRun.h"

#include "app/ConsultationGate.h"
#include "app/RunLog.h"
#include "app/ScheduledConsultation.h"
#include "app/ScheduledPause.h"
#include "platform/Clock.h"
#include "platform/Modality.h"
#include "platform/SingleShotTimer.h"
#include "runtime/RuntimeState.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <utility>

namespace {

// Calls its function once, when the watched window hides or is destroyed.
class CloseWatch : public QObject {
public:
    CloseWatch(QWidget& window, std::function<void()> then) : m_then(std::move(then)) {
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, this, [this] { Fire(); });
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            Fire();
        }
        return false;
    }

private:
    void Fire() {
        // The function is emptied before it is called, so a hide followed by destruction fires
        // once.
        if (std::function<void()> then = std::exchange(m_then, {})) {
            then();
        }
    }

    std::function<void()> m_then;
};

} // namespace

ScheduledRunThread::ScheduledRunThread(QWidget* window) : m_window(window) {}

ScheduledRunThread::~ScheduledRunThread() {
    // The waiting callback captures this object, so an empty one takes its place before the object
    // goes.
    if (m_bWaiting) {
        WhenConsultationEnds({});
    }
}

void ScheduledRunThread::Start() {
    if (m_bStarted || m_bStopped) {
        return;
    }
    m_bStarted = true;
    Arm(std::chrono::milliseconds{0});
}

void ScheduledRunThread::Stop() {
    m_bStopped = true;
    if (m_bCycling) {
        CancelCycleWindows();
    }
}

void ScheduledRunThread::CancelCycleWindows() {
    // Each cancel hides its window, and the one below becomes the active modal one.
    while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        if (dialog == m_window) {
            return;
        }
        // Rejecting may delete the dialog; the guarded pointer then turns null instead of
        // dangling.
        const QPointer<QDialog> cancelled(dialog);
        dialog->reject();
        if (cancelled && cancelled == QApplication::activeModalWidget()) {
            return; // it stays open: nothing more to do from here
        }
    }
}

void ScheduledRunThread::RunCycle() {
    const ConsultationScope scope;
    const KeepWindowUsable usable(m_window);
    m_bCycling = true;
    g_runLog.clear();
    const std::uint32_t startTicks = TickCount();
    g_runLog.push_back(StartTimeLine(CurrentTime()));
    RunScheduledConsultation();
    g_runLog.push_back(EndTimeLine(CurrentTime()));
    WriteRunLog();
    m_bCycling = false;
    // Tested after the cycle, because Stop can arrive while one of its questions is open.
    if (!m_bStopped) {
        Arm(ScheduledPause(g_nRunIntervalMinutes, startTicks, TickCount()));
    }
}

void ScheduledRunThread::Arm(std::chrono::milliseconds delay) {
    StartSingleShot(m_window, delay, [this] { OnTimer(); });
}

void ScheduledRunThread::OnTimer() {
    // The watch is dropped here, on a later timer, and not inside its own callback, which only
    // arms that timer.
    m_closeWatch.reset();
    if (m_bStopped) {
        return;
    }
    if (ConsultationBusy()) {
        m_bWaiting = true;
        WhenConsultationEnds([this] {
            m_bWaiting = false;
            Arm(std::chrono::milliseconds{0});
        });
        return;
    }
    QWidget* open = QApplication::activeModalWidget();
    if (open != nullptr && open != m_window) {
        m_closeWatch =
            std::make_unique<CloseWatch>(*open, [this] { Arm(std::chrono::milliseconds{0}); });
        return;
    }
    RunCycle();
}
