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
    CloseWatch(QWidget& window, std::function<void()> then) : then_(std::move(then)) {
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
        if (std::function<void()> then = std::exchange(then_, {})) {
            then();
        }
    }

    std::function<void()> then_;
};

} // namespace

ScheduledRunThread::ScheduledRunThread(QWidget* window) : window_(window) {}

ScheduledRunThread::~ScheduledRunThread() {
    if (waiting_) {
        WhenConsultationEnds({});
    }
}

void ScheduledRunThread::Start() {
    if (started_ || stopped_) {
        return;
    }
    started_ = true;
    Arm(std::chrono::milliseconds{0});
}

void ScheduledRunThread::Stop() {
    stopped_ = true;
    if (cycling_) {
        CancelCycleWindows();
    }
}

void ScheduledRunThread::CancelCycleWindows() {
    // Each cancel hides its window, and the one below becomes the active modal one.
    while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        if (dialog == window_) {
            return;
        }
        const QPointer<QDialog> cancelled(dialog);
        dialog->reject();
        if (cancelled && cancelled == QApplication::activeModalWidget()) {
            return; // it stays open: nothing more to do from here
        }
    }
}

void ScheduledRunThread::RunCycle() {
    const ConsultationScope scope;
    const KeepWindowUsable usable(window_);
    cycling_ = true;
    g_runLog.clear();
    const std::uint32_t startTicks = TickCount();
    g_runLog.push_back(StartTimeLine(CurrentTime()));
    RunScheduledConsultation();
    g_runLog.push_back(EndTimeLine(CurrentTime()));
    WriteRunLog();
    cycling_ = false;
    if (!stopped_) {
        Arm(ScheduledPause(g_nRunIntervalMinutes, startTicks, TickCount()));
    }
}

void ScheduledRunThread::Arm(std::chrono::milliseconds delay) {
    StartSingleShot(window_, delay, [this] { OnTimer(); });
}

void ScheduledRunThread::OnTimer() {
    closeWatch_.reset();
    if (stopped_) {
        return;
    }
    if (ConsultationBusy()) {
        waiting_ = true;
        WhenConsultationEnds([this] {
            waiting_ = false;
            Arm(std::chrono::milliseconds{0});
        });
        return;
    }
    QWidget* open = QApplication::activeModalWidget();
    if (open != nullptr && open != window_) {
        closeWatch_ =
            std::make_unique<CloseWatch>(*open, [this] { Arm(std::chrono::milliseconds{0}); });
        return;
    }
    RunCycle();
}
