#pragma once
// Helpers shared by the fuzz targets: a failed check aborts, so libFuzzer keeps the input, and
// one input can be cut into several texts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

// The piece at the index, or "" past the last one.
inline std::string Piece(const std::vector<std::string>& pieces, std::size_t index) {
    return index < pieces.size() ? pieces[index] : std::string();
}
