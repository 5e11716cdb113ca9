#pragma once
// Scoped guards for the seams of the platform layer (see SeamGuards.h).

#include "platform/Clock.h"
#include "platform/FileChooser.h"
#include "platform/HelpOpener.h"
#include "platform/MessageBox.h"
#include "platform/ProcessEnd.h"
#include "platform/SingleShotTimer.h"
#include "support/SeamGuards.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

// The message box: the handler answers in its place.
using ScopedMessageBox = ScopedSeam<MessageBoxHandler, &SetMessageBoxHandlerForTest>;
// The open-file dialog.
using ScopedFileChooser = ScopedSeam<FileChooserHandler, &SetFileChooserForTest>;
// The desktop's opener of help files.
using ScopedHelpOpener = ScopedSeam<HelpOpener, &SetHelpOpenerForTest>;
// The calendar time of CurrentTime.
using ScopedCurrentTime = ScopedSeam<std::function<std::time_t()>, &SetCurrentTimeForTest>;
// The millisecond ticks of TickCount.
using ScopedTickCount = ScopedSeam<std::function<std::uint32_t()>, &SetTickCountForTest>;
// The end of the process: a test handler throws instead of returning.
using ScopedProcessEnd = ScopedSeam<std::function<void(int status)>, &SetProcessEndForTest>;
// The single-shot timer: the handler gets each delay and callback in place of a real timer.
using ScopedSingleShot =
    ScopedSeam<std::function<void(std::chrono::milliseconds, std::function<void()>)>,
               &SetSingleShotForTest>;

// A message box handler that records each box in `boxes` and answers OK.
inline MessageBoxHandler RecordingBoxes(std::vector<MessageBoxRequest>& boxes) {
    return [&boxes](const MessageBoxRequest& request) {
        boxes.push_back(request);
        return IDOK;
    };
}
