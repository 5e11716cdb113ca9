/*
 * Indexes a borrowed list of rows once, then answers membership queries. The constructor and
 * Contains share one path: KeyOf trims out the key, HashOf mixes it, Find walks to its slot or a
 * free one. Slots keep no key text, so Find reads keys back from the rows.
 */
#include "runtime/FactKeySet.h"

#include "runtime/FactTable.h"
#include "runtime/StringUtil.h"

#include <bit>
#include <functional>
#include <stdexcept>

namespace {

constexpr std::size_t kName = 0;
constexpr std::size_t kCluster = 3;

} // namespace

FactKeySet::FactKeySet(const FactTable& rows) : m_rows(rows) {
    // A row index equal to kEmpty would read as a free slot.
    if (rows.size() >= kEmpty) {
        throw std::length_error("too many fact rows");
    }
    // At most half full, so that probes stay short.
    m_slots.resize(std::bit_ceil(rows.size() * 2 + 1));
    // Five rows ask for 11 slots and get 16, mask 15; an empty list still gets one free slot,
    // where Find stops.
    m_mask = m_slots.size() - 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Key key = KeyOf(rows[i]);
        const std::uint64_t hash = HashOf(key);
        Slot& slot = m_slots[Find(key, hash)];
        // For a repeated key the first row's index stays.
        if (slot.row == kEmpty) {
            slot = {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(hash)};
        }
    }
}

bool FactKeySet::Contains(const FactRow& row) const {
    const Key key = KeyOf(row);
    return m_slots[Find(key, HashOf(key))].row != kEmpty;
}

FactKeySet::Key FactKeySet::KeyOf(const FactRow& row) {
    return {TrimView(FactField(row, kName)), TrimView(FactField(row, kCluster))};
}

std::uint64_t FactKeySet::HashOf(const Key& key) {
    const std::uint64_t name = std::hash<std::string_view>()(key.first);
    const std::uint64_t cluster = std::hash<std::string_view>()(key.second);
    // A plain xor would give 0 whenever both hashes are equal.
    return name ^ (cluster + 0x9e3779b97f4a7c15u + (name << 6) + (name >> 2));
}

std::size_t FactKeySet::Find(const Key& key, std::uint64_t hash) const {
    const auto tag = static_cast<std::uint32_t>(hash);
    // The slot from the hash's high bits, which the low ones' tag does not repeat.
    for (std::size_t i = (hash >> 32) & m_mask;; i = (i + 1) & m_mask) {
        const Slot& slot = m_slots[i];
        // Different keys can share a tag, so the row's own key decides.
        if (slot.row == kEmpty || (slot.hash == tag && KeyOf(m_rows[slot.row]) == key)) {
            return i;
        }
    }
}
