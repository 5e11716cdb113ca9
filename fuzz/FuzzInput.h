#pragma once
// Helpers shared by the fuzz targets: a failed check aborts, so libFuzzer keeps the input, and
// one input can be cut into several texts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

inline void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The input cut at every 0xFF byte: the pieces in order, always at least one.
inline std::vector<std::string> InputPieces(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF) {
            pieces.emplace_back();
        } else {
            pieces.back() += static_cast<char>(data[i]);
        }
    }
    return pieces;
}

// The text without the blanks " \t\v\r\n" at either end, the plain way.
inline std::string PlainTrim(const std::string& text) {
    const auto blank = [](char c) { return c != '\0' && std::strchr(" \t\v\r\n", c) != nullptr; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin])) {
        ++begin;
    }
    while (end > begin && blank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// The piece at the index, or "" past the last one.
inline std::string Piece(const std::vector<std::string>& pieces, std::size_t index) {
    return index < pieces.size() ? pieces[index] : std::string();
}
