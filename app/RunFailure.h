#pragma once
// How a failed Run ends the program: the failure's text is reported, the end of the run is
// recorded and the process ends.

#include <string>

class QWidget;

// Shows the text in a message box owned by `owner` and captioned with the application's name,
// or, while g_bErrorsToFile is set, writes it and one line break to ErrorLog.txt in the
// working folder instead (replacing the file; a file that cannot be written is not reported).
// In box mode the empty text shows nothing. Returns once the box is closed.
void ReportError(const std::string& text, QWidget* owner = nullptr);

// Records the run's end time and tick count, then ends the process with the status: 1 after a
// failure, 0 for the deliberate silent abandon (the empty text).
[[noreturn]] void EndFailedRun(int status);
