#pragma once
// Plain references for the fuzz targets that read text files: the lines of a text and the
// fields of a line, written from the formats, independent of the readers.

#include <string>
#include <vector>

// The pieces of the text between the delimiters, scanning left to right; an empty delimiter
// leaves the text whole.
inline std::vector<std::string> PlainSplit(const std::string& text, const std::string& delimiter) {
    if (delimiter.empty()) {
        return {text};
    }
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, delimiter.size(), delimiter) == 0) {
            pieces.emplace_back();
            i += delimiter.size();
        } else {
            pieces.back() += text[i++];
        }
    }
    return pieces;
}

// The lines of the text: cut at "\n", one "\r" dropped from each, no line after a closing
// "\n", and a last line of only "\x1A" (the end-of-file mark) dropped.
inline std::vector<std::string> PlainLines(const std::string& text) {
    std::vector<std::string> lines = PlainSplit(text, "\n");
    if (lines.back().empty()) {
        lines.pop_back(); // the end of the last line, not a line of its own
    }
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
    }
    if (!lines.empty() && lines.back() == "\x1A") {
        lines.pop_back();
    }
    return lines;
}
