#pragma once
// The help opener seam: opens a local file with the desktop's default handler and does not
// wait for it. A relative path is taken from the current directory. Returns whether the
// desktop accepted the request. Tests install a handler instead.

#include <QString>

#include <functional>

using HelpOpener = std::function<bool(const QString& path)>;

bool OpenHelpFile(const QString& path);

// An empty handler restores the desktop's handler.
void SetHelpOpenerForTest(HelpOpener opener);
