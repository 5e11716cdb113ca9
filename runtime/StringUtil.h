#pragma once
// Byte-wise, locale-free string helpers used throughout the runtime and the dialogs.

#include <cstddef>
#include <string>
#include <vector>

// Pieces between non-overlapping occurrences of the delimiter, found left to right; empty
// pieces are kept, so the result has one piece more than there are occurrences. An empty
// delimiter gives the text unchanged as the only piece.
std::vector<std::string> Split(std::string text, std::string delimiter);

// Split on the caller's text, which is left empty; the delimiter is only read.
std::vector<std::string> SplitInPlace(std::string& text, const std::string& delimiter);

// The text without leading and trailing " \t\v\r\n".
std::string Trim(std::string text);

// The first n characters, or the whole text when n reaches its length (npos included).
std::string Left(std::string text, std::size_t n);

// Replaces every occurrence of search; after a replacement at p the search resumes at p + 1,
// skipping the rest of the inserted replacement, so a replacement that contains the search
// text cannot loop forever. An empty search text leaves the text unchanged.
void ReplaceAll(std::string& text, std::string search, std::string replacement);
