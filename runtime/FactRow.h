#pragma once
// One row of text fields held in a single block: the field count, the end offset of every
// field, then the characters of all fields back to back. A table of a million facts costs one
// allocation per row and a pointer in the table, where a list of strings costs one string per
// field and an allocation for every long one.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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
    // The fields of a range of texts, such as a list of strings.
    template <std::input_iterator It>
    FactRow(It first, It last) : FactRow(std::span<const std::string_view>(Views(first, last))) {}

    FactRow(const FactRow& other);
    FactRow(FactRow&& other) noexcept = default;
    FactRow& operator=(const FactRow& other);
    FactRow& operator=(FactRow&& other) noexcept = default;
    ~FactRow() = default;

    std::size_t size() const { return m_block ? Count() : 0; }
    bool empty() const { return size() == 0; }
    // Field [index]; the index must be below size().
    std::string_view operator[](std::size_t index) const;
    // Field [index], or "" when the row is shorter.
    std::string_view Field(std::size_t index) const {
        return index < size() ? (*this)[index] : std::string_view();
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Field [index] becomes the text; a shorter row first grows with empty fields.
    void Set(std::size_t index, std::string_view text);
    // Keeps the first count fields, or grows with empty fields to count.
    void Resize(std::size_t count);
    // Removes field [index] (which must exist); later fields move up. The block is reused.
    void Erase(std::size_t index);
    void Append(std::string_view text);

    friend bool operator==(const FactRow& a, const FactRow& b);

private:
    // The count word's top bit marks 32-bit end offsets; rows whose characters fit in 64 KiB,
    // almost all of them, use 16-bit ones.
    static constexpr std::uint32_t kWideFlag = 0x80000000u;
    static constexpr std::size_t kCountSize = sizeof(std::uint32_t);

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
        std::memcpy(&word, m_block.get(), sizeof word);
        return word;
    }
    std::size_t Count() const { return CountWord() & ~kWideFlag; }
    bool IsWide() const { return (CountWord() & kWideFlag) != 0; }
    std::size_t OffsetSize() const { return IsWide() ? 4 : 2; }
    const char* Characters() const {
        return reinterpret_cast<const char*>(m_block.get()) + kCountSize + OffsetSize() * Count();
    }
    // Where field [index] ends among the characters.
    std::size_t EndOf(std::size_t index) const;
    std::size_t BlockSize() const;
    // All fields as views, with room for one more.
    std::vector<std::string_view> AllViews() const;

    std::unique_ptr<std::byte[]> m_block;
};

inline std::string_view FactRow::operator[](std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : EndOf(index - 1);
    return {Characters() + begin, EndOf(index) - begin};
}

inline std::size_t FactRow::EndOf(std::size_t index) const {
    const std::byte* offsets = m_block.get() + kCountSize;
    if (IsWide()) {
        std::uint32_t end;
        std::memcpy(&end, offsets + 4 * index, sizeof end);
        return end;
    }
    std::uint16_t end;
    std::memcpy(&end, offsets + 2 * index, sizeof end);
    return end;
}
