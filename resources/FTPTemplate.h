#pragma once
// Template 138: the "FTP" window, the server, login and folder of an FTP source.

#include "platform/DialogTemplate.h"

namespace ftp {
inline constexpr int kTemplateId = 138;
inline constexpr int kOK = 1;   // IDOK
inline constexpr int kExit = 2; // IDCANCEL
inline constexpr int kServer = 1031;
inline constexpr int kPassword = 1032;
inline constexpr int kUser = 1033;
inline constexpr int kFolder = 1034;
inline constexpr int kLabel = -1;
} // namespace ftp

const DialogTemplate& FTPTemplate();
