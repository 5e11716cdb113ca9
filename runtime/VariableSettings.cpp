/*
 * Resets a settings record by assigning it a value-initialised one, which also covers fields added
 * to the struct later.
 */
#include "runtime/VariableSettings.h"

void ClearDatabaseSettings(DatabaseSettings& settings) {
    settings = DatabaseSettings{};
}

void ClearSocketSettings(SocketSettings& settings) {
    settings = SocketSettings{};
}

void ClearComSettings(ComSettings& settings) {
    settings = ComSettings{};
}

void ClearFtpSettings(FtpSettings& settings) {
    settings = FtpSettings{};
}
