#pragma once
// Byte-wise, locale-free string helpers used throughout the runtime and the dialogs.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Pieces between non-overlapping occurrences of the delimiter, found left to right; empty
// pieces are kept, so the result has one piece more than there are occurrences. An empty
// delimiter gives the text unchanged as the only piece.
std::vector<std::string> Split(std::string text, std::string delimiter);

// Split on the caller's text, which is left empty; the delimiter is only read.
std::vector<std::string> SplitInPlace(std::string& text, const std::string& delimiter);

// Hands each piece that Split gives to `piece`, as a view into the text, without copying; the
// delimiter must not be empty.
template <class OnPiece>
void ForEachPiece(std::string_view text, std::string_view delimiter, OnPiece&& piece) {
    // A moving start instead of cutting the text after every piece: the same non-overlapping
    // left-to-right occurrences, without quadratic copying.
    std::size_t start = 0;
    for (std::size_t p = text.find(delimiter); p != std::string_view::npos;
         p = text.find(delimiter, start)) {
        piece(text.substr(start, p - start));
        start = p + delimiter.size();
    }
    piece(text.substr(start));
}

// The text without leading and trailing " \t\v\r\n".
std::string Trim(std::string text);
// The same part of the text as Trim keeps, without copying it.
inline std::string_view TrimView(std::string_view text);
// text == other, the first characters compared before the rest: the names in a large facts
// table mostly differ there, and that spares a call to compare the rest.
inline bool SameText(std::string_view text, std::string_view other);
// Trim(text) == other, without copying.
inline bool TrimmedEquals(std::string_view text, std::string_view other);

// The first n characters, or the whole text when n reaches its length (npos included).
std::string Left(std::string text, std::size_t n);

// Replaces every occurrence of search; after a replacement at p the search resumes at p + 1,
// skipping the rest of the inserted replacement, so a replacement that contains the search
// text cannot loop forever. An empty search text leaves the text unchanged.
void ReplaceAll(std::string& text, std::string search, std::string replacement);

// Inline: the fact lookups call these for every row they walk.

// One of the blanks that Trim removes.
constexpr bool IsTrimmedBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\r' || c == '\n';
}

// One of the C library's white-space characters in the "C" locale: the blanks of Trim and \f.
constexpr bool IsCWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r'); // \t \n \v \f \r
}

inline std::string_view TrimView(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (end > 0 && IsTrimmedBlank(text[end - 1])) {
        --end;
    }
    while (begin < end && IsTrimmedBlank(text[begin])) {
        ++begin;
    }
    return text.substr(begin, end - begin);
}

inline bool SameText(std::string_view text, std::string_view other) {
    return text.size() == other.size() &&
           (text.empty() || (text.front() == other.front() && text == other));
}

inline bool TrimmedEquals(std::string_view text, std::string_view other) {
    // Trimming only shortens: a text shorter than the other never equals it, and one without a
    // blank at either end is its own trimmed text.
    if (text.size() < other.size()) {
        return false;
    }
    if (text.empty() || (!IsTrimmedBlank(text.front()) && !IsTrimmedBlank(text.back()))) {
        return SameText(text, other);
    }
    return SameText(TrimView(text), other);
}
