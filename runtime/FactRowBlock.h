#pragma once
// The parts of a row block that its builders write in line: the characters of a short text
// and the fields' end offsets.

#include <cstddef>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fact_row_block {

// Copies the text to out. In line: a fact line is a few dozen bytes, fewer than a library
// copy takes to start.
inline void CopyShort(char* out, std::string_view text) {
    const char* const in = text.data();
    const std::size_t size = text.size();
#if defined(__SSE2__)
    const auto copy16 = [&](std::size_t at) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at)));
    };
    if (size >= 16) {
        // Up to 64 bytes in at most four copies of 16 without a loop, the last ones overlapping
        // those before them.
        if (size <= 32) {
            copy16(0);
            copy16(size - 16);
            return;
        }
        if (size <= 64) {
            copy16(0);
            copy16(16);
            copy16(size - 32);
            copy16(size - 16);
            return;
        }
        std::size_t i = 0;
        for (; i + 16 <= size; i += 16) {
            copy16(i);
        }
        if (i != size) {
            copy16(size - 16); // the last 16 bytes, some of them again
        }
        return;
    }
#endif
    if (size != 0) {
        std::memcpy(out, in, size);
    }
}

// Stores the value as an Offset at the place and moves past it.
template <class Offset> inline void StoreEnd(std::byte*& at, std::size_t end) {
    const auto offset = static_cast<Offset>(end);
    std::memcpy(at, &offset, sizeof offset);
    at += sizeof offset;
}

// Stores the ends of the joined text's last field and of the padding's empty fields after it
// (each a "$" and nothing), as Offset values from the place on.
template <class Offset>
inline void StoreEnds(std::byte*& at, std::size_t textSize, std::size_t padding) {
    for (std::size_t i = 0; i <= padding; ++i) {
        StoreEnd<Offset>(at, textSize + i);
    }
}

} // namespace fact_row_block
