#include "app/ScheduledRun.h"

#include "app/ConsultationGate.h"
#include "app/RunLog.h"
#include "app/ScheduledConsultation.h"
#include "app/ScheduledPause.h"
#include "platform/Clock.h"
#include "platform/SingleShotTimer.h"
#include "runtime/RuntimeState.h"

#include <cstdint>

ScheduledRunThread::~ScheduledRunThread() {
    if (waiting_) {
        WhenConsultationEnds({});
    }
}

void ScheduledRunThread::Start() {
    if (started_) {
        return;
    }
    started_ = true;
    Arm(std::chrono::milliseconds{0});
}

void ScheduledRunThread::RunCycle() {
    const ConsultationScope scope;
    g_runLog.clear();
    const std::uint32_t startTicks = TickCount();
    g_runLog.push_back(StartTimeLine(CurrentTime()));
    RunScheduledConsultation();
    g_runLog.push_back(EndTimeLine(CurrentTime()));
    WriteRunLog();
    Arm(ScheduledPause(g_nRunIntervalMinutes, startTicks, TickCount()));
}

void ScheduledRunThread::Arm(std::chrono::milliseconds delay) {
    StartSingleShot(context_, delay, [this] { OnTimer(); });
}

void ScheduledRunThread::OnTimer() {
    if (!ConsultationBusy()) {
        RunCycle();
        return;
    }
    waiting_ = true;
    WhenConsultationEnds([this] {
        waiting_ = false;
        Arm(std::chrono::milliseconds{0});
    });
}
