#pragma once
// The working folder: the process's current directory, taken once per process and kept in
// g_pszWorkDir, so later changes of the current directory change nothing. When the folder
// cannot be read, a message box captioned "Error" says so (owned by `owner`) and the process
// ends with status 1.

#include <string>

class QWidget;

// Records the folder unless one is recorded already; returns g_pszWorkDir.
const std::string& RecordWorkingFolder(QWidget* owner);
