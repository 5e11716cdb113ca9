/*
 * Reports each consultation outcome to the hook observer under the called function's own name.
 */
#include "app/ConsultationHooks.h"

#include "runtime/HookObserver.h"

void OnSolutionFound() {
    NotifyHook("OnSolutionFound");
}

void OnConsultationFailed() {
    NotifyHook("OnConsultationFailed");
}

void OnConsultationStopped() {
    NotifyHook("OnConsultationStopped");
}

void OnUserCodeFailure() {
    NotifyHook("OnUserCodeFailure");
}
