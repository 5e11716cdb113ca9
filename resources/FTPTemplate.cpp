/*
 * Lays out the FTP window as constant data: four fields in a column with labels to their left, and
 * two buttons below.
 */
#include "resources/FTPTemplate.h"

namespace {

using namespace ftp;
using namespace style;

constexpr unsigned kEditStyle = Border | TabStop | AutoHScroll;

// The labels for password and user name stand in the opposite order to their fields, so match them
// by height: the label at y 24 belongs to kUser at y 22. The Password style is on that one field
// alone.
constexpr ControlTemplate kControls[] = {
    {kServer, ControlKind::Edit, "", 75, 4, 146, 14, kEditStyle},
    {kUser, ControlKind::Edit, "", 75, 22, 146, 14, kEditStyle},
    {kPassword, ControlKind::Edit, "", 75, 41, 146, 14, kEditStyle | Password},
    {kFolder, ControlKind::Edit, "", 75, 60, 146, 14, kEditStyle},
    {kOK, ControlKind::DefPushButton, "OK", 119, 80, 50, 14, TabStop},
    {kExit, ControlKind::PushButton, "Exit", 172, 80, 50, 14, TabStop},
    {kLabel, ControlKind::StaticLeft, "Server Name", 4, 7, 64, 9, Group},
    {kLabel, ControlKind::StaticLeft, "Password", 4, 44, 64, 9, Group},
    {kLabel, ControlKind::StaticLeft, "User Name", 4, 24, 64, 9, Group},
    {kLabel, ControlKind::StaticLeft, "Folder / File Name ", 4, 63, 64, 9, Group},
};

constexpr DialogTemplate kTemplate{kTemplateId, "FTP", 224, 95, kControls};

} // namespace

const DialogTemplate& FTPTemplate() {
    return kTemplate;
}
