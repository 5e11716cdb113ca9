#pragma once
// The password of a connection string where a window shows the string: masked in the box, and
// put back when the box is read while the mask still stands there.
//
// The password is the value of the first "PWD" or "Password" keyword (any letter case) of the
// "keyword=value;" pairs; a value in braces runs to its closing brace ("}}" is a brace inside
// it), so a keyword written inside another value is not one.

#include <string>

inline constexpr char kPasswordMask[] = "********";

// `text` with its password, when it has a non-empty one, replaced by the mask.
std::string MaskPassword(const std::string& text);

// `shown`, a masked string as the user left it, with the password of `original` (the string
// that was masked to show it) wherever the mask still stands as the password: the rest may have
// been edited. A password typed in place of the mask, or a string without the mask, is taken
// as it stands.
std::string UnmaskPassword(const std::string& shown, const std::string& original);
