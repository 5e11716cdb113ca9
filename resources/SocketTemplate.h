#pragma once
// Template 136: the "Socket" window, the host, port and type of a socket source.

#include "platform/DialogTemplate.h"

namespace socketdlg {
inline constexpr int kTemplateId = 136;
inline constexpr int kOK = 1;   // IDOK
inline constexpr int kExit = 2; // IDCANCEL
inline constexpr int kHost = 1028;
inline constexpr int kPort = 1029;
inline constexpr int kSocketType = 1030;
inline constexpr int kLabel = -1;
} // namespace socketdlg

const DialogTemplate& SocketTemplate();
