/*
 * Trades the arena's filling chunk for a new one and hands back its surplus holds, so whoever
 * drops the last hold, arena or row, frees the chunk.
 */
#include "runtime/FactRowArena.h"

#include <cstring>
#include <new>

FactRowArena::~FactRowArena() {
    LeaveChunk();
}

void FactRowArena::StartChunk() {
    LeaveChunk();
    m_chunk = new (::operator new(kChunkSize)) Chunk{kFillingHolds};
    m_used = sizeof(Chunk);
    m_placed = 0;
}

void FactRowArena::LeaveChunk() noexcept {
    if (m_chunk != nullptr) {
        // After 100 placements this drops 2^30 - 100, leaving one hold per unreleased row.
        DropHolds(m_chunk, kFillingHolds - m_placed);
        m_chunk = nullptr;
    }
}

void FactRowArena::DropHolds(Chunk* chunk, std::uint32_t count) noexcept {
    if (chunk->holds.fetch_sub(count, std::memory_order_acq_rel) == count) {
        Free(chunk);
    }
}

void FactRowArena::Free(Chunk* chunk) noexcept {
    chunk->~Chunk();
    ::operator delete(chunk);
}
