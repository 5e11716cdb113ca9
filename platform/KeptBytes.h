#pragma once
// Texts made from bytes that need not be UTF-8 (a folder's name, a field of an old file). The
// widget's text cannot hold such bytes: they show as U+FFFD. A text handed back unchanged
// stands for the bytes it was made from; any other text for its own UTF-8.

#include <QString>

#include <string>
#include <string_view>

// The text that shows `bytes`.
QString TextOfBytes(std::string_view bytes);

// The bytes that `shown` stands for: `original` while `shown` is still the text made from it,
// otherwise the UTF-8 of `shown`.
std::string BytesOfText(const QString& shown, std::string_view original);
