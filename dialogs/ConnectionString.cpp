/*
 * Builds the string by appending one pair per non-empty field in a fixed order; the displayed form
 * is that same string passed through the password mask. Bracing happens as each pair is written,
 * so the mask search later sees a password containing ";" as one value.
 */
#include "dialogs/ConnectionString.h"

#include "dialogs/ConnectionPassword.h"
#include "runtime/StringUtil.h"

namespace {

// The value must not be empty, since front() and back() need a character; Append returns early for
// that case.
bool NeedsBraces(const std::string& value) {
    // A blank at an edge would be trimmed away where the string is read.
    return value.find_first_of(";{}=") != std::string::npos || IsTrimmedBlank(value.front()) ||
           IsTrimmedBlank(value.back());
}

std::string Braced(const std::string& value) {
    std::string braced = "{";
    for (const char c : value) {
        braced += c;
        // "a}b" becomes "{a}}b}", so the inner brace does not end the value.
        if (c == '}') {
            braced += '}';
        }
    }
    return braced + "}";
}

void Append(std::string& text, const char* keyword, const std::string& value, bool braces) {
    if (value.empty()) {
        return;
    }
    text += keyword;
    text += '=';
    text += braces || NeedsBraces(value) ? Braced(value) : value;
    text += ';';
}

} // namespace

std::string BuildConnectionString(const ConnectionFields& fields) {
    std::string text;
    if (fields.useDsn) {
        Append(text, "DSN", fields.source, false);
    } else {
        Append(text, "DRIVER", fields.source, true);
    }
    Append(text, "SERVER", fields.server, false);
    Append(text, "PORT", fields.port, false);
    Append(text, "DATABASE", fields.database, false);
    Append(text, "UID", fields.user, false);
    Append(text, "PWD", fields.password, false);
    return text;
}

std::string DisplayedConnectionString(const ConnectionFields& fields) {
    return MaskPassword(BuildConnectionString(fields));
}
