/*
 * Holds one process-wide busy flag and one pending function, which the end of a ConsultationScope
 * takes out and runs.
 */
#include "app/ConsultationGate.h"

#include <utility>

namespace {

struct Gate {
    bool busy = false;
    std::function<void()> then;
};

Gate& TheGate() {
    static Gate gate;
    return gate;
}

} // namespace

bool ConsultationBusy() {
    return TheGate().busy;
}

ConsultationScope::ConsultationScope() {
    TheGate().busy = true;
}

ConsultationScope::~ConsultationScope() {
    // Cleared before the call, so that the function finds the gate free and may start a
    // consultation itself.
    TheGate().busy = false;
    if (std::function<void()> then = std::exchange(TheGate().then, {})) {
        then();
    }
}

void WhenConsultationEnds(std::function<void()> then) {
    TheGate().then = std::move(then);
}
