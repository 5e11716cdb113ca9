#pragma once
// Validation steps of the data exchange (DataExchange.h), each called right after the DDX_
// call of the control it checks.
//
//   DDV_MaxChars  limits the text of the edit exchanged last to `count` characters: writing
//                 sets the edit's limit, so typing and pasting stop there; reading refuses a
//                 longer text with a message box captioned with the application's name, and
//                 the exchange fails (the focus goes to the edit).

#include "platform/DataExchange.h"

#include <QString>

void DDV_MaxChars(DataExchange& dx, const QString& value, int count);
