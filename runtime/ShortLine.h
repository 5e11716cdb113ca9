#pragma once
// One pass over the start of a short line that finds both its line end and its "$": a facts
// file's line is a few dozen bytes, and searching it for each apart costs more than reading it.

#include <bit>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The longest line FindShortLine finds: one bit of a 64-bit mask per byte.
inline constexpr std::size_t kShortLineLimit = 64;

struct ShortLine {
    std::size_t length = 0;       // without the "\n"
    std::uint64_t separators = 0; // bit k set when byte k of the line is "$"
};

// Finds the "\n" of the line that starts at the place, looking 16 bytes at a time. False when
// no more than kShortLineLimit bytes lie between the place and end, when the line is longer, or
// without SSE2: the caller then finds the line its own way. A line found never ends at end.
inline bool FindShortLine(const char* at, const char* end, ShortLine& line) {
#if defined(__SSE2__)
    if (end - at <= static_cast<std::ptrdiff_t>(kShortLineLimit)) {
        return false;
    }
    std::uint64_t separators = 0;
    for (std::size_t block = 0; block < kShortLineLimit; block += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + block));
        const auto ends =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
        const auto dollars =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('$'))));
        if (ends != 0) {
            const auto first = static_cast<unsigned>(std::countr_zero(ends));
            line.length = block + first;
            line.separators = separators | (std::uint64_t{dollars & ((1u << first) - 1)} << block);
            return true;
        }
        separators |= std::uint64_t{dollars} << block;
    }
#else
    static_cast<void>(at);
    static_cast<void>(end);
    static_cast<void>(line);
#endif
    return false;
}
