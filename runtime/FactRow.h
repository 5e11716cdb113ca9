#pragma once
// One row of text fields held in a single block: the field count, the end offset of every
// field, then the characters of all fields with a "$" between each two, as a facts file line
// holds them, so that a line becomes a row and a row a line with one copy. A table of a million
// facts costs a pointer in the table and one block per row, where a list of strings costs one
// string per field and an allocation for every long one. The blocks of rows read from a file share
// chunks (FactRowArena), and a last field that is the fact-file source text, which every such
// row ends with, is not stored but marked.

#include "runtime/FactRowArena.h"
#include "runtime/FactRowBlock.h"
#include "runtime/Values.h"

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FactRow {
public:
    // Reads the fields in order, each as a view into the row (valid until the row changes).
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using reference = std::string_view;
        using pointer = void;

        const_iterator() = default;
        const_iterator(const FactRow* row, std::size_t index) : m_row(row), m_index(index) {}

        std::string_view operator*() const { return (*m_row)[m_index]; }
        std::string_view operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() { return *this += 1; }
        const_iterator operator++(int) {
            const const_iterator old = *this;
            ++*this;
            return old;
        }
        const_iterator& operator--() { return *this -= 1; }
        const_iterator operator--(int) {
            const const_iterator old = *this;
            --*this;
            return old;
        }
        const_iterator& operator+=(difference_type n) {
            m_index = static_cast<std::size_t>(static_cast<difference_type>(m_index) + n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.m_index) -
                   static_cast<difference_type>(b.m_index);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.m_index == b.m_index;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.m_index <=> b.m_index;
        }

    private:
        const FactRow* m_row = nullptr;
        std::size_t m_index = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = std::string_view;
    using const_reference = std::string_view;

    FactRow() noexcept = default;
    FactRow(std::initializer_list<std::string_view> fields)
        : FactRow(std::span<const std::string_view>(fields.begin(), fields.size())) {}
    explicit FactRow(std::span<const std::string_view> fields);
    // The same row with its block placed in the arena's current chunk.
    FactRow(std::span<const std::string_view> fields, FactRowArena& arena);
    // The row of the text's "$"-separated fields (empty ones included), padded with empty
    // fields to minimumFields, then the fact-file source text; placed in the arena.
    static FactRow FromJoinedFields(std::string_view text, std::size_t minimumFields,
                                    FactRowArena& arena);
    // FromJoinedFields of a text of at most 64 bytes whose "$" are known: bit k of separators
    // is set exactly when text[k] is "$". Inline: a facts file's reader builds nearly every row
    // this way, and the call would cost a fair part of the work.
    static FactRow FromShortJoinedFields(std::string_view text, std::uint64_t separators,
                                         std::size_t minimumFields, FactRowArena& arena);
    // The fields of a range of texts, such as a list of strings.
    template <std::input_iterator It>
    FactRow(It first, It last) : FactRow(std::span<const std::string_view>(Views(first, last))) {}

    FactRow(const FactRow& other);
    FactRow(FactRow&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    FactRow& operator=(const FactRow& other);
    FactRow& operator=(FactRow&& other) noexcept {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~FactRow() { Release(); }

    std::size_t size() const {
        return m_block ? Stored() + ((CountWord() & kSharedSourceFlag) != 0) : 0;
    }
    bool empty() const { return size() == 0; }
    // Field [index]; the index must be below size().
    std::string_view operator[](std::size_t index) const;
    // Field [index], or "" when the row is shorter.
    std::string_view Field(std::size_t index) const {
        return index < size() ? (*this)[index] : std::string_view();
    }
    // Reads several fields of a row with one look at its block's layout; valid until the row
    // changes.
    class FieldReader {
    public:
        // Field [index], or "" when the row is shorter.
        std::string_view operator[](std::size_t index) const {
            if (index < m_stored) {
                const std::size_t begin = index == 0 ? 0 : EndAt(m_offsets, m_wide, index - 1) + 1;
                return {m_characters + begin, EndAt(m_offsets, m_wide, index) - begin};
            }
            return index == m_stored && m_sharedSource ? SharedSource() : std::string_view();
        }

    private:
        friend class FactRow;
        const std::byte* m_offsets = nullptr;
        const char* m_characters = nullptr;
        std::size_t m_stored = 0;
        bool m_wide = false;
        bool m_sharedSource = false;
    };
    FieldReader Reader() const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // The characters of all fields together.
    std::size_t CharacterCount() const;
    // The length of the fields joined by "$". Inline: a table's writer asks it of every row.
    std::size_t JoinedSize() const {
        if (!m_block) {
            return 0;
        }
        const std::size_t stored = Stored();
        const std::size_t characters = stored == 0 ? 0 : EndOf(stored - 1);
        if ((CountWord() & kSharedSourceFlag) == 0) {
            return characters;
        }
        return characters + (stored == 0 ? 0 : 1) + SharedSource().size();
    }
    // Writes the fields joined by "$" (JoinedSize characters) to out; returns the end.
    char* WriteJoined(char* out) const;

    // Field [index] becomes the text; a shorter row first grows with empty fields.
    void Set(std::size_t index, std::string_view text);
    // Keeps the first count fields, or grows with empty fields to count.
    void Resize(std::size_t count);
    // Removes field [index] (which must exist); later fields move up. The block is reused.
    // Inline for the source text of a row read from a file, which goes with its mark: the
    // consultation drops it from every row it writes.
    void Erase(std::size_t index) {
        const std::uint32_t word = m_block ? CountWord() : 0;
        const std::size_t stored = word & kCountMask;
        if ((word & kSharedSourceFlag) != 0 && index == stored && stored != 0) {
            SetCountWord(word & ~kSharedSourceFlag);
            return;
        }
        EraseField(index);
    }
    void Append(std::string_view text);

    friend bool operator==(const FactRow& a, const FactRow& b);

private:
    // The count word holds the number of stored fields and three flags. Wide: 32-bit end
    // offsets; rows whose characters fit in 64 KiB, almost all of them, use 16-bit ones.
    // Shared source: one more field follows the stored ones, the fact-file source text. Arena:
    // the block lies in a FactRowArena chunk.
    static constexpr std::uint32_t kWideFlag = 0x80000000u;
    static constexpr std::uint32_t kSharedSourceFlag = 0x40000000u;
    static constexpr std::uint32_t kArenaFlag = 0x20000000u;
    static constexpr std::uint32_t kCountMask = kArenaFlag - 1;
    static constexpr std::size_t kCountSize = sizeof(std::uint32_t);
    static constexpr char kSeparator = '$';

    // How a row of given fields is laid out in its block.
    struct Shape {
        std::size_t stored = 0; // fields stored, without a shared source text
        bool sharedSource = false;
        bool wide = false;
        std::size_t characters = 0; // of the stored fields and the "$" between them
        std::size_t bytes = 0;      // of the whole block
    };
    static Shape ShapeOf(std::span<const std::string_view> fields);
    // The shape with its characters, "$" included, and the sizes that follow from them.
    static Shape SizeShape(Shape shape, std::size_t characters);
    static std::uint32_t CountWordOf(const Shape& shape, std::uint32_t flags);
    // A block in the arena, or of its own when too large; flags tells which.
    static std::byte* AllocateIn(FactRowArena& arena, std::size_t bytes, std::uint32_t& flags);
    // Writes the row into a block of shape.bytes bytes.
    static void Fill(std::byte* block, const Shape& shape, std::uint32_t flags,
                     std::span<const std::string_view> fields);
    // The most bytes a row of the text padded to minimumFields needs with 16-bit ends.
    static std::size_t MostNarrowBytes(std::size_t textSize, std::size_t minimumFields) {
        return kCountSize + sizeof(std::uint16_t) * std::max(textSize + 1, minimumFields) +
               textSize + minimumFields;
    }
    // Completes a narrow row in the arena block of mostBytes bytes that Allocate gave last,
    // whose separators' ends are stored up to endsEnd: the padding's ends, the count word and
    // the characters; the bytes not needed go back to the arena. The text and minimumFields
    // together are at most kNarrowLimit.
    static FactRow FinishNarrow(std::byte* block, std::byte* endsEnd, std::string_view text,
                                std::size_t minimumFields, std::size_t mostBytes,
                                FactRowArena& arena);
    static constexpr std::string_view SharedSource() { return kFromFactFile; }

    template <std::input_iterator It>
    static std::vector<std::string_view> Views(It first, It last) {
        std::vector<std::string_view> views;
        for (; first != last; ++first) {
            views.emplace_back(*first);
        }
        return views;
    }

    std::uint32_t CountWord() const {
        std::uint32_t word;
        std::memcpy(&word, m_block, sizeof word);
        return word;
    }
    void SetCountWord(std::uint32_t word) { std::memcpy(m_block, &word, sizeof word); }
    std::size_t Stored() const { return CountWord() & kCountMask; }
    bool IsWide() const { return (CountWord() & kWideFlag) != 0; }
    std::size_t OffsetSize() const { return IsWide() ? 4 : 2; }
    const char* Characters() const {
        return reinterpret_cast<const char*>(m_block) + kCountSize + OffsetSize() * Stored();
    }
    // The characters of the stored fields and the "$" between them.
    std::size_t StoredCharacters() const {
        const std::size_t stored = Stored();
        return stored == 0 ? 0 : EndOf(stored - 1);
    }
    // Inline: a table of a million rows releases each of them.
    // Erase of any field but a marked source text.
    void EraseField(std::size_t index);
    void Release() noexcept {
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
    // Where field [index] ends / begins among the characters.
    static std::size_t EndAt(const std::byte* offsets, bool wide, std::size_t index);
    std::size_t EndOf(std::size_t index) const;
    std::size_t BeginOf(std::size_t index) const { return index == 0 ? 0 : EndOf(index - 1) + 1; }
    std::size_t BlockSize() const;
    // All fields as views, with room for one more.
    std::vector<std::string_view> AllViews() const;

    std::byte* m_block = nullptr;
};

inline std::string_view FactRow::operator[](std::size_t index) const {
    if (index == Stored()) {
        return SharedSource();
    }
    const std::size_t begin = BeginOf(index);
    return {Characters() + begin, EndOf(index) - begin};
}

inline std::size_t FactRow::EndAt(const std::byte* offsets, bool wide, std::size_t index) {
    if (wide) {
        std::uint32_t end;
        std::memcpy(&end, offsets + 4 * index, sizeof end);
        return end;
    }
    std::uint16_t end;
    std::memcpy(&end, offsets + 2 * index, sizeof end);
    return end;
}

inline std::size_t FactRow::EndOf(std::size_t index) const {
    return EndAt(m_block + kCountSize, IsWide(), index);
}

inline FactRow::FieldReader FactRow::Reader() const {
    FieldReader reader;
    if (m_block) {
        const std::uint32_t word = CountWord();
        reader.m_stored = word & kCountMask;
        reader.m_wide = (word & kWideFlag) != 0;
        reader.m_sharedSource = (word & kSharedSourceFlag) != 0;
        reader.m_offsets = m_block + kCountSize;
        reader.m_characters = reinterpret_cast<const char*>(
            reader.m_offsets + (reader.m_wide ? 4 : 2) * reader.m_stored);
    }
    return reader;
}

inline FactRow FactRow::FinishNarrow(std::byte* block, std::byte* endsEnd, std::string_view text,
                                     std::size_t minimumFields, std::size_t mostBytes,
                                     FactRowArena& arena) {
    std::byte* end = endsEnd;
    const std::size_t found =
        static_cast<std::size_t>(end - (block + kCountSize)) / sizeof(std::uint16_t) + 1;
    const std::size_t padding = found < minimumFields ? minimumFields - found : 0;
    fact_row_block::StoreEnds<std::uint16_t>(end, text.size(), padding);
    const std::size_t stored = found + padding;
    const auto word = static_cast<std::uint32_t>(stored) | kArenaFlag | kSharedSourceFlag;
    std::memcpy(block, &word, sizeof word);
    char* const out = reinterpret_cast<char*>(end);
    fact_row_block::CopyShort(out, text);
    if (padding != 0) {
        std::memset(out + text.size(), kSeparator, padding);
    }
    const std::size_t bytes = kCountSize + sizeof(std::uint16_t) * stored + text.size() + padding;
    arena.GiveBackLast(mostBytes - bytes);
    FactRow row;
    row.m_block = block;
    return row;
}

inline FactRow FactRow::FromShortJoinedFields(std::string_view text, std::uint64_t separators,
                                              std::size_t minimumFields, FactRowArena& arena) {
    const std::size_t mostBytes = MostNarrowBytes(text.size(), minimumFields);
    std::byte* const block = arena.Allocate(mostBytes);
    if (block == nullptr) {
        return FromJoinedFields(text, minimumFields, arena);
    }
    std::byte* end = block + kCountSize;
    for (; separators != 0; separators &= separators - 1) {
        fact_row_block::StoreEnd<std::uint16_t>(
            end, static_cast<std::size_t>(std::countr_zero(separators)));
    }
    return FinishNarrow(block, end, text, minimumFields, mostBytes, arena);
}
