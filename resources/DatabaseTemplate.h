#pragma once
// Template 135: the "Database Connection " window, the connection string and SQL text of a
// database source.

#include "platform/DialogTemplate.h"

namespace database {
inline constexpr int kTemplateId = 135;
inline constexpr int kOK = 1;   // IDOK
inline constexpr int kExit = 2; // IDCANCEL
inline constexpr int kSql = 1025;
inline constexpr int kConnectionString = 1026;
inline constexpr int kBuild = 1027; // ">"
inline constexpr int kLabel = -1;
} // namespace database

const DialogTemplate& DatabaseTemplate();
