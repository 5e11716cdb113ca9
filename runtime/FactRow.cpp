#include "runtime/FactRow.h"

#include "runtime/FactRowArena.h"
#include "runtime/Values.h"

#include <limits>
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

} // namespace

std::string_view FactRow::SharedSource() {
    return kSharedSource;
}

FactRow::Shape FactRow::ShapeOf(std::span<const std::string_view> fields) {
    Shape shape;
    shape.sharedSource = !fields.empty() && fields.back() == kSharedSource;
    shape.stored = fields.size() - (shape.sharedSource ? 1 : 0);
    for (const std::string_view field : fields.first(shape.stored)) {
        shape.characters += field.size();
    }
    if (shape.characters > std::numeric_limits<std::uint32_t>::max() || shape.stored > kCountMask) {
        throw std::length_error("fact row too long");
    }
    shape.wide = shape.characters > kNarrowLimit;
    const std::size_t width = shape.wide ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
    shape.bytes = kCountSize + width * shape.stored + shape.characters;
    return shape;
}

void FactRow::Fill(std::byte* block, const Shape& shape, std::uint32_t flags,
                   std::span<const std::string_view> fields) {
    const std::uint32_t word = static_cast<std::uint32_t>(shape.stored) | flags |
                               (shape.wide ? kWideFlag : 0) |
                               (shape.sharedSource ? kSharedSourceFlag : 0);
    std::memcpy(block, &word, sizeof word);
    const std::size_t width = shape.wide ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
    std::byte* offset = block + kCountSize;
    char* out = reinterpret_cast<char*>(offset + width * shape.stored);
    std::size_t end = 0;
    for (const std::string_view field : fields.first(shape.stored)) {
        if (!field.empty()) {
            std::memcpy(out + end, field.data(), field.size());
        }
        end += field.size();
        StoreOffset(offset, width, end);
        offset += width;
    }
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
    m_block = arena.Allocate(shape.bytes);
    if (m_block != nullptr) {
        Fill(m_block, shape, kArenaFlag, fields);
    } else {
        m_block = new std::byte[shape.bytes];
        Fill(m_block, shape, 0, fields);
    }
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

void FactRow::Release() noexcept {
    if (m_block == nullptr) {
        return;
    }
    if ((CountWord() & kArenaFlag) != 0) {
        FactRowArena::Release(m_block);
    } else {
        delete[] m_block;
    }
    m_block = nullptr;
}

std::size_t FactRow::CharacterCount() const {
    if (!m_block) {
        return 0;
    }
    return StoredCharacters() + ((CountWord() & kSharedSourceFlag) != 0 ? kSharedSource.size() : 0);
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

void FactRow::Erase(std::size_t index) {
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
    const std::size_t begin = index == 0 ? 0 : EndOf(index - 1);
    const std::size_t end = EndOf(index);
    const std::size_t characters = EndOf(count - 1);
    // The later fields' offsets move one slot down and end that many characters earlier; each
    // slot is read before it is overwritten.
    std::byte* offsets = m_block + kCountSize;
    for (std::size_t i = index; i + 1 < count; ++i) {
        StoreOffset(offsets + width * i, width, EndOf(i + 1) - (end - begin));
    }
    // The characters move into the freed last slot, without the erased field's.
    std::byte* from = offsets + width * count;
    std::byte* to = from - width;
    std::memmove(to, from, begin);
    std::memmove(to + begin, from + end, characters - end);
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
