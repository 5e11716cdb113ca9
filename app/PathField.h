#pragma once
// A path that the program made itself, shown in a text field. A folder name need not be valid
// UTF-8, and the field's text cannot hold such bytes (they show as U+FFFD), so the original
// bytes are kept for as long as the field still shows the made path unchanged; any other text
// is a path the user typed or chose, converted from the text.

#include <QString>

#include <string>

class PathField {
public:
    // Makes `bytes` the path of the field; returns the text to show for it.
    QString Make(std::string bytes);

    // The path that the field's `shown` text stands for.
    std::string PathOf(const QString& shown) const;

private:
    std::string m_bytes;
    bool m_made = false;
};
