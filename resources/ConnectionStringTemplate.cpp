/*
 * Lays out the connection-string form as constant data, with the input fields in one column and
 * their labels to the left. The table lists the inputs first, then the buttons, then the labels,
 * so a field and its label are matched by height and not by neighbouring rows.
 */
#include "resources/ConnectionStringTemplate.h"

namespace {

using namespace connectionstring;
using namespace style;

// AutoHScroll lets a field hold more text than its width shows.
constexpr unsigned kEditStyle = Border | TabStop | AutoHScroll;

// Group on the first radio button and not on the second makes the two one exclusive choice. Fields
// are 16 units apart and each label sits 2 lower than its field: 33 and 35 for the server.
constexpr ControlTemplate kControls[] = {
    {kUseDriver, ControlKind::RadioButton, "ODBC driver", 60, 4, 60, 10, Group | TabStop},
    {kUseDsn, ControlKind::RadioButton, "Data source name", 124, 4, 90, 10, None},
    {kSource, ControlKind::Edit, "", 60, 17, 150, 12, kEditStyle},
    {kServer, ControlKind::Edit, "", 60, 33, 150, 12, kEditStyle},
    {kPort, ControlKind::Edit, "", 60, 49, 40, 12, kEditStyle | Number},
    {kDatabase, ControlKind::Edit, "", 60, 65, 150, 12, kEditStyle},
    {kUser, ControlKind::Edit, "", 60, 81, 150, 12, kEditStyle},
    {kPassword, ControlKind::Edit, "", 60, 97, 150, 12, kEditStyle | Password},
    {kOK, ControlKind::DefPushButton, "OK", 106, 116, 50, 14, TabStop},
    {kCancel, ControlKind::PushButton, "Cancel", 160, 116, 50, 14, TabStop},
    {kLabel, ControlKind::StaticLeft, "Connect with", 6, 5, 52, 8, Group},
    {kLabel, ControlKind::StaticLeft, "Driver or DSN", 6, 19, 52, 8, Group},
    {kLabel, ControlKind::StaticLeft, "Server", 6, 35, 52, 8, Group},
    {kLabel, ControlKind::StaticLeft, "Port", 6, 51, 52, 8, Group},
    {kLabel, ControlKind::StaticLeft, "Database", 6, 67, 52, 8, Group},
    {kLabel, ControlKind::StaticLeft, "User name", 6, 83, 52, 8, Group},
    {kLabel, ControlKind::StaticLeft, "Password", 6, 99, 52, 8, Group},
};

constexpr DialogTemplate kTemplate{kTemplateId, "Connection String", 216, 136, kControls};

} // namespace

const DialogTemplate& ConnectionStringTemplate() {
    return kTemplate;
}
