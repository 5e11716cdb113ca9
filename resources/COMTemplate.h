#pragma once
// Template 139: the "COM" window, the settings of a serial port.

#include "platform/DialogTemplate.h"

namespace com {
inline constexpr int kTemplateId = 139;
inline constexpr int kOK = 1;   // IDOK
inline constexpr int kExit = 2; // IDCANCEL
inline constexpr int kPort = 1032;
inline constexpr int kBaudRate = 1033;
inline constexpr int kParity = 1034;
inline constexpr int kDataBits = 1035;
inline constexpr int kStopBits = 1037;
inline constexpr int kLabel = -1; // the labels have no id of their own
} // namespace com

const DialogTemplate& COMTemplate();
