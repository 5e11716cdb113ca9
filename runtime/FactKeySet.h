#pragma once
// The keys a merge compares rows by, the trimmed name [0] and the trimmed cluster [3], of a list
// of rows, held as indices into the list in an open-addressing table: a lookup costs a hash and
// a probe or two, and a million keys take 16 MB rather than a node each.

#include "runtime/Tables.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class FactKeySet {
public:
    // The rows must outlive the set and stay unchanged while it is used.
    explicit FactKeySet(const FactTable& rows);

    // True when one of the rows has the row's key.
    bool Contains(const FactRow& row) const;

private:
    using Key = std::pair<std::string_view, std::string_view>;
    struct Slot {
        std::uint32_t row = kEmpty; // index of a row with the key
        std::uint32_t hash = 0;     // the key's hash, cut to 32 bits, to skip most comparisons
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    static Key KeyOf(const FactRow& row);
    static std::uint64_t HashOf(const Key& key);
    // The slot that holds the key, or the empty one where it would go.
    std::size_t Find(const Key& key, std::uint64_t hash) const;

    const FactTable& m_rows;
    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
};
