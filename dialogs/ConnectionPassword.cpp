/*
 * Walks a connection string pair by pair to find the value of the first password keyword, then
 * replaces just that stretch of text. Masking and unmasking share this search, so they agree on
 * what counts as the password. Unmasking searches both strings, because edits may have moved the
 * mask: one result says what to cut from the shown text, the other what to copy from the original.
 */
#include "dialogs/ConnectionPassword.h"

#include "runtime/StringUtil.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace {

// Half-open byte offsets, valid only for the string that was searched. A braced value includes its
// braces, so "{}" is not an empty span.
struct Span {
    std::size_t begin;
    std::size_t end;
};

bool IsPasswordKeyword(std::string_view keyword) {
    auto same = [keyword](std::string_view name) {
        if (keyword.size() != name.size()) {
            return false;
        }
        for (std::size_t i = 0; i < name.size(); ++i) {
            const char c = keyword[i];
            // Folds ASCII letters only, whatever the locale; the names compared with must be lower
            // case.
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower != name[i]) {
                return false;
            }
        }
        return true;
    };
    return same("pwd") || same("password");
}

// Where a value that starts at `begin` ends: after its closing brace when it is braced (or at
// the end of a brace left open), else at the next ";".
std::size_t ValueEnd(std::string_view text, std::size_t begin) {
    if (begin < text.size() && text[begin] == '{') {
        std::size_t i = begin + 1;
        while (i < text.size()) {
            if (text[i] == '}') {
                // A doubled brace is content: in "{a}}b}" the pair at 2 and 3 is skipped, and the
                // brace at 5 ends the value at 6.
                if (i + 1 < text.size() && text[i + 1] == '}') {
                    i += 2;
                    continue;
                }
                return i + 1;
            }
            ++i;
        }
        return text.size();
    }
    const std::size_t semicolon = text.find(';', begin);
    return semicolon == std::string_view::npos ? text.size() : semicolon;
}

// The value of the first password keyword.
std::optional<Span> FindPassword(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t equals = text.find('=', pos);
        const std::size_t semicolon = text.find(';', pos);
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        // npos is the largest size_t, so a missing ";" does not pass this test.
        if (semicolon < equals) { // no "=" before the next ";": no keyword there
            pos = semicolon + 1;
            continue;
        }
        const std::size_t valueBegin = equals + 1;
        const std::size_t valueEnd = ValueEnd(text, valueBegin);
        if (IsPasswordKeyword(TrimView(text.substr(pos, equals - pos)))) {
            return Span{valueBegin, valueEnd};
        }
        // Searching from the value's end keeps a ";" inside braces from starting a new pair.
        const std::size_t next = text.find(';', valueEnd);
        if (next == std::string_view::npos) {
            return std::nullopt;
        }
        pos = next + 1;
    }
    return std::nullopt;
}

} // namespace

std::string MaskPassword(const std::string& text) {
    const std::optional<Span> password = FindPassword(text);
    if (!password || password->begin == password->end) {
        return text;
    }
    std::string masked = text;
    masked.replace(password->begin, password->end - password->begin, kPasswordMask);
    return masked;
}

std::string UnmaskPassword(const std::string& shown, const std::string& original) {
    const std::optional<Span> mask = FindPassword(shown);
    const std::optional<Span> password = FindPassword(original);
    // Only a password that was masked is put back.
    if (!mask || !password || password->begin == password->end ||
        std::string_view(shown).substr(mask->begin, mask->end - mask->begin) != kPasswordMask) {
        return shown;
    }
    std::string unmasked = shown;
    // Braces travel with the password. Shown "PWD=********;PORT=1" with original
    // "UID=a;PWD={x;y};" gives "PWD={x;y};PORT=1".
    unmasked.replace(mask->begin, mask->end - mask->begin, original, password->begin,
                     password->end - password->begin);
    return unmasked;
}
