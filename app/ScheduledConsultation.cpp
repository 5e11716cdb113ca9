#include "app/ScheduledConsultation.h"

#include "app/ConsultationRun.h"
#include "app/RunLog.h"
#include "platform/Clock.h"
#include "platform/ProcessEnd.h"
#include "runtime/RuntimeState.h"

#include <optional>

void RunScheduledConsultation() {
    const std::optional<ConsultationFailure> failure =
        GuardConsultation([] { RunTimedConsultation(g_pszWorkDir, g_runLog); });
    if (!failure) {
        return;
    }
    // The reason and the end time go into the log, the log into its file, and the program ends.
    failure->hook();
    g_runLog.push_back(failure->reason);
    g_runLog.push_back(EndTimeLine(CurrentTime()));
    WriteRunLog();
    EndProcess(failure->exitStatus);
}
