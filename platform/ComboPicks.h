#pragma once
// An editable combo box reports a selection change (QComboBox::activated) only for a user's
// pick from its list: a click in the open list, or the arrow keys. Qt also takes a text typed
// into the field, when its field loses the focus or takes Enter, as a pick of the item that
// matches it (without regard to case): it selects that item and reports it. The Windows
// control does neither; typing leaves the typed text and reports nothing.

class QComboBox;

// Cuts the combo box's own handling of a finished edit in its field; its list works as before.
// Does nothing for a combo box that is not editable.
void ReportPicksOnly(QComboBox& combo);
