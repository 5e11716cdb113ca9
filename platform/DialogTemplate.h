#pragma once
// Dialog templates as data: each dialog is described by a table of its controls, kept in
// resources/, from which the Dialog base (Dialog.h) builds its widgets.
//
// Positions and sizes are in dialog units. With the fixed base units 6 x 13, one horizontal
// dialog unit is 6/4 pixels and one vertical dialog unit 13/8 pixels; each coordinate is
// converted on its own and the fraction is dropped.

#include <span>
#include <string_view>

// What a control is. Each kind maps to one Qt widget class (see Dialog.h).
enum class ControlKind {
    PushButton,        // QPushButton
    DefPushButton,     // QPushButton; a candidate for the Enter key
    CheckBox,          // QCheckBox, toggles itself
    RadioButton,       // QRadioButton; exclusive within its group (see style::Group)
    Edit,              // QLineEdit, or QPlainTextEdit with style::MultiLine
    StaticLeft,        // QLabel, text aligned left (wraps at word ends, like all static texts)
    StaticCenter,      // QLabel, text centred
    StaticRight,       // QLabel, text aligned right
    GroupBox,          // QGroupBox, a frame with a title; it does not own the controls inside
    ComboDropDownList, // QComboBox, not editable
    ComboDropDown,     // QComboBox, editable
    ListBox,           // QListWidget, single selection
    Picture,           // QLabel showing an image, centred; empty until filled
    UpDown,            // UpDownControl, an up-down (spin) control
    Custom,            // placeholder QWidget, replaced by Dialog::ReplaceControl (the grid)
};

// Style flags of a control; combine with |.
namespace style {
inline constexpr unsigned None = 0;
inline constexpr unsigned Hidden = 1u << 0;            // not shown when the dialog opens
inline constexpr unsigned Disabled = 1u << 1;          // greyed, takes no input
inline constexpr unsigned TabStop = 1u << 2;           // reached with Tab
inline constexpr unsigned Group = 1u << 3;             // starts a group (radio buttons)
inline constexpr unsigned Border = 1u << 4;            // edits, list boxes, static texts: a frame
inline constexpr unsigned ReadOnly = 1u << 5;          // edits
inline constexpr unsigned MultiLine = 1u << 6;         // edits: several lines
inline constexpr unsigned AutoHScroll = 1u << 7;       // edits: scroll instead of wrapping
inline constexpr unsigned AutoVScroll = 1u << 8;       // multi-line edits: scroll vertically
inline constexpr unsigned VScroll = 1u << 9;           // a vertical scroll bar when needed
inline constexpr unsigned HScroll = 1u << 10;          // a horizontal scroll bar when needed
inline constexpr unsigned Sort = 1u << 11;             // combo and list boxes: AddString sorts
inline constexpr unsigned Password = 1u << 12;         // edits: masked input
inline constexpr unsigned WantReturn = 1u << 13;       // multi-line edits: Enter makes a new line
inline constexpr unsigned Number = 1u << 14;           // edits: digits only
inline constexpr unsigned Notify = 1u << 15;           // list boxes: accepted, no effect in Qt
inline constexpr unsigned NoIntegralHeight = 1u << 16; // list boxes: accepted, no effect
inline constexpr unsigned CenterImage = 1u << 17;      // pictures: accepted (always centred)
inline constexpr unsigned AutoBuddy = 1u << 18; // up-down: the control before it is its buddy
// Up-downs: accepted; UpDownControl always writes plain digits and answers the arrow keys.
inline constexpr unsigned SetBuddyInt = 1u << 19;
inline constexpr unsigned ArrowKeys = 1u << 20;
inline constexpr unsigned NoThousands = 1u << 21;
} // namespace style

// One control of a template, in template order (which is the tab order).
struct ControlTemplate {
    int id;
    ControlKind kind;
    std::string_view text; // UTF-8; "&" marks a mnemonic in button texts
    int x;
    int y;
    int width;
    int height;
    unsigned style;
};

struct DialogTemplate {
    int id;
    std::string_view caption; // UTF-8
    int width;                // client area, dialog units
    int height;
    std::span<const ControlTemplate> controls;
};

// Dialog units to pixels with the base units 6 x 13.
constexpr int DluToPixelsX(int dlu) {
    return dlu * 6 / 4;
}
constexpr int DluToPixelsY(int dlu) {
    return dlu * 13 / 8;
}
