#include "runtime/FactRow.h"

#include <limits>
#include <stdexcept>

namespace {

// The most characters a row with 16-bit end offsets holds.
constexpr std::size_t kNarrowLimit = std::numeric_limits<std::uint16_t>::max();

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

FactRow::FactRow(std::span<const std::string_view> fields) {
    if (fields.empty()) {
        return;
    }
    std::size_t characters = 0;
    for (const std::string_view field : fields) {
        characters += field.size();
    }
    if (characters > std::numeric_limits<std::uint32_t>::max() || fields.size() >= kWideFlag) {
        throw std::length_error("fact row too long");
    }
    const bool wide = characters > kNarrowLimit;
    const std::size_t width = wide ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
    const std::size_t charactersAt = kCountSize + width * fields.size();
    m_block = std::make_unique_for_overwrite<std::byte[]>(charactersAt + characters);
    const std::uint32_t word = static_cast<std::uint32_t>(fields.size()) | (wide ? kWideFlag : 0);
    std::memcpy(m_block.get(), &word, sizeof word);
    std::byte* offset = m_block.get() + kCountSize;
    char* out = reinterpret_cast<char*>(m_block.get() + charactersAt);
    std::size_t end = 0;
    for (const std::string_view field : fields) {
        if (!field.empty()) {
            std::memcpy(out + end, field.data(), field.size());
        }
        end += field.size();
        StoreOffset(offset, width, end);
        offset += width;
    }
}

FactRow::FactRow(const FactRow& other) {
    if (other.m_block) {
        const std::size_t size = other.BlockSize();
        m_block = std::make_unique_for_overwrite<std::byte[]>(size);
        std::memcpy(m_block.get(), other.m_block.get(), size);
    }
}

FactRow& FactRow::operator=(const FactRow& other) {
    if (this != &other) {
        *this = FactRow(other);
    }
    return *this;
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
    const std::size_t count = Count();
    if (count == 1) {
        m_block.reset();
        return;
    }
    const std::size_t width = OffsetSize();
    const std::size_t begin = index == 0 ? 0 : EndOf(index - 1);
    const std::size_t end = EndOf(index);
    const std::size_t characters = EndOf(count - 1);
    // The later fields' offsets move one slot down and end that many characters earlier; each
    // slot is read before it is overwritten.
    std::byte* offsets = m_block.get() + kCountSize;
    for (std::size_t i = index; i + 1 < count; ++i) {
        StoreOffset(offsets + width * i, width, EndOf(i + 1) - (end - begin));
    }
    // The characters move into the freed last slot, without the erased field's.
    std::byte* from = offsets + width * count;
    std::byte* to = from - width;
    std::memmove(to, from, begin);
    std::memmove(to + begin, from + end, characters - end);
    const std::uint32_t word = static_cast<std::uint32_t>(count - 1) | (CountWord() & kWideFlag);
    std::memcpy(m_block.get(), &word, sizeof word);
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
    const std::size_t count = Count();
    return kCountSize + OffsetSize() * count + (count == 0 ? 0 : EndOf(count - 1));
}

std::vector<std::string_view> FactRow::AllViews() const {
    std::vector<std::string_view> fields;
    fields.reserve(size() + 1);
    for (const std::string_view field : *this) {
        fields.push_back(field);
    }
    return fields;
}
