#include "runtime/FactRow.h"

#include "runtime/FactRowArena.h"
#include "runtime/Values.h"

#include <algorithm>
#include <bit>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <stdexcept>

namespace {

// The most characters a row with 16-bit end offsets holds.
constexpr std::size_t kNarrowLimit = std::numeric_limits<std::uint16_t>::max();
constexpr std::string_view kSharedSource = kFromFactFile;

void StoreOffset(std::byte* at, std::size_t width, std::size_t value) {
    if (width == sizeof(std::uint32_t)) {
        const auto offset = static_cast<std::uint32_t>(value);
        std::memcpy(at, &offset, sizeof offset);
    } else {
        const auto offset = static_cast<std::uint16_t>(value);
        std::memcpy(at, &offset, sizeof offset);
    }
}

constexpr char kSeparatorChar = '$';

#if defined(__SSE2__)
// The "$" among the 16 bytes at the place, one bit each.
unsigned SeparatorMask(const char* bytes) {
    const __m128i loaded = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(loaded, _mm_set1_epi8(kSeparatorChar))));
}
#endif

// Calls found(base, mask) for the text's "$" in order, bit k of each mask standing for the
// byte at base + k. Sixteen bytes are compared at a time where the processor allows, the last
// ones too: a fact line's fields are shorter than a library search takes to start.
template <class Found> void ForEachSeparatorMask(std::string_view text, Found&& found) {
    const std::size_t size = text.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= size; i += 16) {
        found(i, SeparatorMask(text.data() + i));
    }
    if (i == size) {
        return;
    }
    if (size >= 16) {
        // The last 16 bytes, without those already compared.
        found(i, SeparatorMask(text.data() + size - 16) >> (16 - (size - i)));
    } else {
        char tail[16] = {};
        std::memcpy(tail, text.data(), size);
        found(i, SeparatorMask(tail));
    }
#else
    for (; i < size; ++i) {
        found(i, text[i] == kSeparatorChar ? 1u : 0u);
    }
#endif
}

// Calls found(position) for every "$" of the text, in order.
template <class Found> void ForEachSeparator(std::string_view text, Found&& found) {
    ForEachSeparatorMask(text, [&](std::size_t base, unsigned mask) {
        for (; mask != 0; mask &= mask - 1) {
            found(base + static_cast<std::size_t>(std::countr_zero(mask)));
        }
    });
}

// The number of "$" in the text.
std::size_t SeparatorCount(std::string_view text) {
    std::size_t count = 0;
    // A bit at a time: a mask holds one or two, and without a popcount instruction in the
    // baseline instruction set std::popcount is a library call.
    ForEachSeparatorMask(text, [&](std::size_t, unsigned mask) {
        for (; mask != 0; mask &= mask - 1) {
            ++count;
        }
    });
    return count;
}

// Stores where each field of the joined text ends, then the ends of the padding's empty
// fields, as Offset values from the place on.
template <class Offset>
void StoreFieldEnds(std::byte* at, std::string_view text, std::size_t padding) {
    ForEachSeparator(text, [&](std::size_t end) { fact_row_block::StoreEnd<Offset>(at, end); });
    fact_row_block::StoreEnds<Offset>(at, text.size(), padding);
}

} // namespace

FactRow::Shape FactRow::ShapeOf(std::span<const std::string_view> fields) {
    Shape shape;
    shape.sharedSource = !fields.empty() && fields.back() == kSharedSource;
    shape.stored = fields.size() - (shape.sharedSource ? 1 : 0);
    for (const std::string_view field : fields.first(shape.stored)) {
        shape.characters += field.size();
    }
    return SizeShape(shape, shape.characters + (shape.stored == 0 ? 0 : shape.stored - 1));
}

FactRow::Shape FactRow::SizeShape(Shape shape, std::size_t characters) {
    shape.characters = characters;
    if (shape.characters > std::numeric_limits<std::uint32_t>::max() || shape.stored > kCountMask) {
        throw std::length_error("fact row too long");
    }
    shape.wide = shape.characters > kNarrowLimit;
    const std::size_t width = shape.wide ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
    shape.bytes = kCountSize + width * shape.stored + shape.characters;
    return shape;
}

std::uint32_t FactRow::CountWordOf(const Shape& shape, std::uint32_t flags) {
    return static_cast<std::uint32_t>(shape.stored) | flags | (shape.wide ? kWideFlag : 0) |
           (shape.sharedSource ? kSharedSourceFlag : 0);
}

void FactRow::Fill(std::byte* block, const Shape& shape, std::uint32_t flags,
                   std::span<const std::string_view> fields) {
    const std::uint32_t word = CountWordOf(shape, flags);
    std::memcpy(block, &word, sizeof word);
    const std::size_t width = shape.wide ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
    std::byte* offset = block + kCountSize;
    char* out = reinterpret_cast<char*>(offset + width * shape.stored);
    std::size_t end = 0;
    bool first = true;
    for (const std::string_view field : fields.first(shape.stored)) {
        if (!first) {
            out[end++] = kSeparator;
        }
        first = false;
        if (!field.empty()) {
            std::memcpy(out + end, field.data(), field.size());
        }
        end += field.size();
        StoreOffset(offset, width, end);
        offset += width;
    }
}

std::byte* FactRow::AllocateIn(FactRowArena& arena, std::size_t bytes, std::uint32_t& flags) {
    std::byte* block = arena.Allocate(bytes);
    if (block != nullptr) {
        flags = kArenaFlag;
        return block;
    }
    flags = 0;
    return new std::byte[bytes];
}

FactRow FactRow::FromJoinedFields(std::string_view text, std::size_t minimumFields,
                                  FactRowArena& arena) {
    // Nearly every line: the block is taken at the most the line can need with 16-bit ends, so
    // the ends are stored as the "$" are found, in one pass, and the room not needed goes back
    // to the arena.
    if (text.size() + minimumFields <= kNarrowLimit) {
        const std::size_t mostBytes = MostNarrowBytes(text.size(), minimumFields);
        std::byte* const block = arena.Allocate(mostBytes);
        if (block != nullptr) {
            std::byte* end = block + kCountSize;
            ForEachSeparator(
                text, [&](std::size_t at) { fact_row_block::StoreEnd<std::uint16_t>(end, at); });
            return FinishNarrow(block, end, text, minimumFields, mostBytes, arena);
        }
    }
    FactRow row;
    // The fields are counted first, so the ends go straight into the row's block.
    const std::size_t found = SeparatorCount(text) + 1;
    const std::size_t padding = found < minimumFields ? minimumFields - found : 0;
    Shape shape;
    shape.stored = found + padding;
    shape.sharedSource = true;
    shape = SizeShape(shape, text.size() + padding);

    std::uint32_t flags = 0;
    row.m_block = AllocateIn(arena, shape.bytes, flags);
    const std::uint32_t word = CountWordOf(shape, flags);
    std::memcpy(row.m_block, &word, sizeof word);
    const std::size_t width = shape.wide ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
    std::byte* const offsets = row.m_block + kCountSize;
    char* const out = reinterpret_cast<char*>(offsets + width * shape.stored);
    if (!text.empty()) {
        std::memcpy(out, text.data(), text.size());
    }
    if (padding != 0) {
        std::memset(out + text.size(), kSeparator, padding);
    }
    if (shape.wide) {
        StoreFieldEnds<std::uint32_t>(offsets, text, padding);
    } else {
        StoreFieldEnds<std::uint16_t>(offsets, text, padding);
    }
    return row;
}

FactRow::FactRow(std::span<const std::string_view> fields) {
    if (fields.empty()) {
        return;
    }
    const Shape shape = ShapeOf(fields);
    m_block = new std::byte[shape.bytes];
    Fill(m_block, shape, 0, fields);
}

FactRow::FactRow(std::span<const std::string_view> fields, FactRowArena& arena) {
    if (fields.empty()) {
        return;
    }
    const Shape shape = ShapeOf(fields);
    std::uint32_t flags = 0;
    m_block = AllocateIn(arena, shape.bytes, flags);
    Fill(m_block, shape, flags, fields);
}

FactRow::FactRow(const FactRow& other) {
    if (other.m_block) {
        const std::size_t size = other.BlockSize();
        m_block = new std::byte[size];
        std::memcpy(m_block, other.m_block, size);
        SetCountWord(CountWord() & ~kArenaFlag);
    }
}

FactRow& FactRow::operator=(const FactRow& other) {
    if (this != &other) {
        *this = FactRow(other);
    }
    return *this;
}

std::size_t FactRow::CharacterCount() const {
    if (!m_block) {
        return 0;
    }
    const std::size_t stored = Stored();
    return StoredCharacters() - (stored == 0 ? 0 : stored - 1) +
           ((CountWord() & kSharedSourceFlag) != 0 ? kSharedSource.size() : 0);
}

char* FactRow::WriteJoined(char* out) const {
    if (!m_block) {
        return out;
    }
    const std::size_t characters = StoredCharacters();
    fact_row_block::CopyShort(out, {Characters(), characters});
    out += characters;
    if ((CountWord() & kSharedSourceFlag) != 0) {
        if (Stored() > 0) {
            *out++ = kSeparator;
        }
        std::memcpy(out, kSharedSource.data(), kSharedSource.size());
        out += kSharedSource.size();
    }
    return out;
}

void FactRow::Set(std::size_t index, std::string_view text) {
    std::vector<std::string_view> fields = AllViews();
    if (index >= fields.size()) {
        fields.resize(index + 1);
    }
    fields[index] = text;
    // Built from views into the old block, which goes only once the new one is complete.
    *this = FactRow(fields);
}

void FactRow::Resize(std::size_t count) {
    if (count == size()) {
        return;
    }
    std::vector<std::string_view> fields = AllViews();
    fields.resize(count);
    *this = FactRow(fields);
}

void FactRow::Append(std::string_view text) {
    std::vector<std::string_view> fields = AllViews();
    fields.push_back(text);
    *this = FactRow(fields);
}

void FactRow::EraseField(std::size_t index) {
    if (size() == 1) {
        Release();
        return;
    }
    const std::size_t count = Stored();
    if (index == count) {
        // The shared source text goes: only its mark is stored.
        SetCountWord(CountWord() & ~kSharedSourceFlag);
        return;
    }
    const std::size_t width = OffsetSize();
    const std::size_t characters = EndOf(count - 1);
    // The characters that go: the field and the "$" after it, or for the last stored field the
    // "$" before it.
    std::size_t cutBegin = BeginOf(index);
    std::size_t cutEnd = EndOf(index);
    if (index + 1 < count) {
        ++cutEnd;
    } else if (index > 0) {
        --cutBegin;
    }
    const std::size_t cut = cutEnd - cutBegin;
    // The later fields' offsets move one slot down and end that many characters earlier; each
    // slot is read before it is overwritten.
    std::byte* offsets = m_block + kCountSize;
    for (std::size_t i = index; i + 1 < count; ++i) {
        StoreOffset(offsets + width * i, width, EndOf(i + 1) - cut);
    }
    // The characters move into the freed last slot, without the cut ones.
    std::byte* from = offsets + width * count;
    std::byte* to = from - width;
    std::memmove(to, from, cutBegin);
    std::memmove(to + cutBegin, from + cutEnd, characters - cutEnd);
    SetCountWord(static_cast<std::uint32_t>(count - 1) | (CountWord() & ~kCountMask));
}

bool operator==(const FactRow& a, const FactRow& b) {
    const std::size_t count = a.size();
    if (count != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

std::size_t FactRow::BlockSize() const {
    return kCountSize + OffsetSize() * Stored() + StoredCharacters();
}

std::vector<std::string_view> FactRow::AllViews() const {
    std::vector<std::string_view> fields;
    fields.reserve(size() + 1);
    for (const std::string_view field : *this) {
        fields.push_back(field);
    }
    return fields;
}
