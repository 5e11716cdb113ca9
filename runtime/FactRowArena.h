#pragma once
// Chunks that the rows read from one file are placed in side by side: a million rows cost a
// few thousand allocations instead of a million, lie next to each other for the table's walks,
// and carry no allocator overhead of their own. A chunk counts the rows placed in it and is
// freed with the last of them, whichever table or thread holds it; a row copied out of a chunk
// gets a block of its own.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

class FactRowArena {
public:
    FactRowArena() = default;
    ~FactRowArena();
    FactRowArena(const FactRowArena&) = delete;
    FactRowArena& operator=(const FactRowArena&) = delete;

    // Room for a row block of the size in the current chunk (a new one when it is full), or
    // nullptr for a block too large to share a chunk. The block holds its chunk until Release.
    // Inline: a file's reader places every row this way.
    std::byte* Allocate(std::size_t bytes) {
        if (bytes > kLargestBlock) {
            return nullptr;
        }
        const std::size_t needed = sizeof(BackOffset) + bytes;
        if (m_chunk == nullptr || m_used + needed > kChunkSize) {
            StartChunk();
        }
        std::byte* const chunkStart = reinterpret_cast<std::byte*>(m_chunk);
        const auto back = static_cast<BackOffset>(m_used + sizeof(BackOffset));
        std::memcpy(chunkStart + m_used, &back, sizeof back);
        m_used += needed;
        ++m_placed;
        return chunkStart + back;
    }
    // Gives back the last bytes of the block that Allocate gave last, which its row does not
    // need: the next block starts right after the bytes kept. At most the block's size.
    void GiveBackLast(std::size_t bytes) { m_used -= bytes; }

    // Ends the block's hold on its chunk; the chunk goes with its last hold. Inline: a table
    // of a file's rows releases every one of them.
    static void Release(std::byte* block) noexcept {
        BackOffset back;
        std::memcpy(&back, block - sizeof back, sizeof back);
        Chunk* const chunk = reinterpret_cast<Chunk*>(block - back);
        if (chunk->holds.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            Free(chunk);
        }
    }

private:
    static constexpr std::size_t kChunkSize = 32 * 1024;
    static constexpr std::size_t kLargestBlock = kChunkSize / 8;
    // Where each block starts, back from the block to its chunk's header.
    using BackOffset = std::uint32_t;
    // The holds a chunk starts with while it is being filled, so that rows released meanwhile
    // never bring it to zero; the rows not placed are given back when the arena moves on.
    static constexpr std::uint32_t kFillingHolds = 1u << 30;

    struct Chunk {
        std::atomic<std::uint32_t> holds;
    };

    // Leaves the current chunk for a new, empty one.
    void StartChunk();
    // Gives back the current chunk's unused holds.
    void LeaveChunk() noexcept;
    static void DropHolds(Chunk* chunk, std::uint32_t count) noexcept;
    static void Free(Chunk* chunk) noexcept;

    Chunk* m_chunk = nullptr;
    std::size_t m_used = 0;
    std::uint32_t m_placed = 0;
};
