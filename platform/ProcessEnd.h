#pragma once
// The process end seam. EndProcess ends the program with `status` by std::exit: handlers
// registered with atexit and the destructors of process-wide objects run. Tests install a
// handler that throws (so the test goes on after the call); a handler must not return, and if
// one does the process aborts.

#include <functional>

[[noreturn]] void EndProcess(int status);

// An empty handler restores std::exit.
void SetProcessEndForTest(std::function<void(int status)> handler);
