#include "runtime/FactRowArena.h"

#include <cstring>
#include <new>

FactRowArena::~FactRowArena() {
    LeaveChunk();
}

std::byte* FactRowArena::Allocate(std::size_t bytes) {
    if (bytes > kLargestBlock) {
        return nullptr;
    }
    const std::size_t needed = sizeof(BackOffset) + bytes;
    if (m_chunk == nullptr || m_used + needed > kChunkSize) {
        LeaveChunk();
        m_chunk = new (::operator new(kChunkSize)) Chunk{kFillingHolds};
        m_used = sizeof(Chunk);
        m_placed = 0;
    }
    std::byte* const chunkStart = reinterpret_cast<std::byte*>(m_chunk);
    const auto back = static_cast<BackOffset>(m_used + sizeof(BackOffset));
    std::memcpy(chunkStart + m_used, &back, sizeof back);
    m_used += needed;
    ++m_placed;
    return chunkStart + back;
}

void FactRowArena::Release(std::byte* block) noexcept {
    BackOffset back;
    std::memcpy(&back, block - sizeof back, sizeof back);
    DropHolds(reinterpret_cast<Chunk*>(block - back), 1);
}

void FactRowArena::LeaveChunk() noexcept {
    if (m_chunk != nullptr) {
        DropHolds(m_chunk, kFillingHolds - m_placed);
        m_chunk = nullptr;
    }
}

void FactRowArena::DropHolds(Chunk* chunk, std::uint32_t count) noexcept {
    if (chunk->holds.fetch_sub(count, std::memory_order_acq_rel) == count) {
        chunk->~Chunk();
        ::operator delete(chunk);
    }
}
