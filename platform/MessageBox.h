#pragma once
// The message box seam. ShowMessageBox shows a modal box with an OK button only, parented to
// `owner` (without one: the active window), with no icon unless one is asked for. An empty
// caption gives the application's name ("Kelvaroth"). Returns the button pressed (IDOK).
// Tests install a handler that records the request and returns a button instead.

#include "common/DialogResult.h"

#include <QString>

#include <functional>

class QWidget;

enum class MessageIcon { None, Information, Warning, Error };

struct MessageBoxRequest {
    QWidget* owner = nullptr;
    QString text;
    QString caption; // already resolved: never empty
    MessageIcon icon = MessageIcon::None;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption = {},
                   MessageIcon icon = MessageIcon::None);

// The narrowest box that a title bar shows the whole caption in (see platform/CaptionWidth.h),
// with the frame of a window already shown, or an estimated one where none is.
int CaptionFitWidth(const QString& caption);

// An empty handler restores the real message box.
void SetMessageBoxHandlerForTest(MessageBoxHandler handler);
