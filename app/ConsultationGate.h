#pragma once
// One consultation at a time: the Run command and the cycles of the timed repeat mode work on
// the same process-wide objects, and a question dialog's event loop could otherwise start one
// inside the other.

#include <functional>

// True while a consultation is under way.
bool ConsultationBusy();

// Marks a consultation under way for its lifetime. When it ends, the function left by
// WhenConsultationEnds (if any) is called once; it must not throw, since the end may come
// while a failure unwinds.
class ConsultationScope {
public:
    ConsultationScope();
    ~ConsultationScope();
    ConsultationScope(const ConsultationScope&) = delete;
    ConsultationScope& operator=(const ConsultationScope&) = delete;
};

// Leaves the function to be called when the consultation under way ends, replacing one left
// earlier.
void WhenConsultationEnds(std::function<void()> then);
