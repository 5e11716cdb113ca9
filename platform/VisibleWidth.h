#pragma once
// A single-line field without automatic horizontal scrolling, as Windows has it: the field
// takes no more characters than its width shows, where a QLineEdit scrolls on.

class QLineEdit;
class QString;

// From now on an edit by the user (typing, pasting) that would leave the field's text wider
// than the field shows is refused whole; the text stays as it was. Text that the program puts
// in is kept as it is. A validator the field already has (digits only, say) still applies.
void LimitToVisibleWidth(QLineEdit& field);

// Whether `text` fits in the field without scrolling, the text cursor after it included.
bool FitsVisibleWidth(const QLineEdit& field, const QString& text);
