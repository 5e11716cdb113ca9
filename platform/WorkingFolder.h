#pragma once
// The working folder: the process's current directory, with no length limit. When it cannot be
// read, a message box captioned "Error" says so (owned by `owner`) and the process ends with
// status 1.

#include <string>

class QWidget;

std::string ReadWorkingFolder(QWidget* owner);
