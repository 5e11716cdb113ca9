#pragma once
// The timed repeat mode: a series of cycles, each one timed consultation framed by its start
// and end time lines in the run log, the log written to its file, then a pause until the
// interval (g_nRunIntervalMinutes, read after every cycle) has passed since the cycle began.
// The cycles run on the user-interface thread, each started by a single-shot timer, and never
// while another consultation is under way or another modal window is open (the fact editor,
// the explanation viewer, the file chooser, a message box): a cycle that falls due then waits
// for it to end or close. The window that runs the series stays usable during a cycle: the
// cycle's questions block no other window, so it can be closed at any time.

#include <chrono>
#include <memory>

class QObject;
class QWidget;

class ScheduledRunThread {
public:
    // No cycle starts once the window is gone.
    explicit ScheduledRunThread(QWidget* window);
    ~ScheduledRunThread();
    ScheduledRunThread(const ScheduledRunThread&) = delete;
    ScheduledRunThread& operator=(const ScheduledRunThread&) = delete;

    // Begins the series: the first cycle follows at once. A series that has begun ignores a
    // further Start.
    void Start();
    bool Started() const { return m_bStarted; }
    // Ends the series for good: no cycle starts after it, and a cycle under way has its open
    // windows cancelled, top first (a question cancelled ends the cycle as the user's cancel
    // would), so it ends as soon as control goes back to it.
    void Stop();

private:
    void RunCycle(); // one cycle (see above), then the timer for the next
    void Arm(std::chrono::milliseconds delay);
    void OnTimer(); // the cycle, or the wait for what is under way or open
    void CancelCycleWindows();

    QWidget* m_window;
    bool m_bStarted = false;
    bool m_bStopped = false;
    bool m_bCycling = false;
    bool m_bWaiting = false;
    std::unique_ptr<QObject> m_closeWatch; // the open window a due cycle waits for
};
