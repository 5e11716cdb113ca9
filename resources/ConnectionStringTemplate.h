#pragma once
// Template 137: the connection-string form that the database window's ">" opens. It builds an
// ODBC connection string from a driver or data source name, a server, a port, a database and a
// login.

#include "platform/DialogTemplate.h"

namespace connectionstring {
inline constexpr int kTemplateId = 137;
inline constexpr int kOK = 1;     // IDOK
inline constexpr int kCancel = 2; // IDCANCEL
inline constexpr int kUseDriver = 1101;
inline constexpr int kUseDsn = 1102;
inline constexpr int kSource = 1103; // the driver or the data source name
inline constexpr int kServer = 1104;
inline constexpr int kPort = 1105;
inline constexpr int kDatabase = 1106;
inline constexpr int kUser = 1107;
inline constexpr int kPassword = 1108;
inline constexpr int kLabel = -1;
} // namespace connectionstring

const DialogTemplate& ConnectionStringTemplate();
