#pragma once
// One consultation of the timed repeat mode. Its outcome goes into the run log (g_runLog), not
// into a window: it starts from an empty facts table, so the asking pass asks every question
// in the question dialog, and runs the engine once.

// Appends nothing when a question was cancelled, else the solution lines of each goal or
// "No Rules are satisfied". A failure that escapes the consultation ends the program: its hook,
// a reason line ("User Code Failure" for an int, the thrown text, the platform error's
// description or "Unspecified Error") and the end-time line are appended, the log file is
// written and the process ends with status 1, or 0 for the empty text (the silent abandon).
void RunScheduledConsultation();
