#pragma once
// The timed repeat mode: a series of cycles, each one timed consultation framed by its start
// and end time lines in the run log, the log written to its file, then a pause until the
// interval (g_nRunIntervalMinutes, read after every cycle) has passed since the cycle began.
// The cycles run on the user-interface thread, each started by a single-shot timer, and never
// while another consultation is under way: a cycle that falls due during a Run waits for it.

#include <chrono>

class QObject;

class ScheduledRunThread {
public:
    // No cycle starts once the context is gone.
    explicit ScheduledRunThread(QObject* context) : context_(context) {}
    ~ScheduledRunThread();
    ScheduledRunThread(const ScheduledRunThread&) = delete;
    ScheduledRunThread& operator=(const ScheduledRunThread&) = delete;

    // Begins the series: the first cycle follows at once. The series has no end; a series that
    // has begun ignores a further Start.
    void Start();
    bool Started() const { return started_; }

private:
    void RunCycle(); // one cycle (see above), then the timer for the next
    void Arm(std::chrono::milliseconds delay);
    void OnTimer(); // the cycle, or the wait for the consultation under way

    QObject* context_;
    bool started_ = false;
    bool waiting_ = false;
};
