/*
 * Turns the image reader's allocation limit, counted in mebibytes, into a byte limit for files.
 */
#include "app/PictureFileLimit.h"

#include <QImageReader>

#include <algorithm>
#include <limits>

std::size_t MaxPictureFileBytes() {
    constexpr std::size_t kMebibyte = std::size_t(1) << 20;
    constexpr auto kMemoryBlock = static_cast<std::size_t>(std::numeric_limits<int>::max());
    const int limit = QImageReader::allocationLimit();
    if (limit <= 0) {
        return kMemoryBlock; // no limit but the size of one memory block
    }
    // A limit of 256 gives 257 * 1048576 = 269484032 bytes; from 2047 upwards kMemoryBlock is the
    // smaller.
    return std::min(kMemoryBlock, (static_cast<std::size_t>(limit) + 1) * kMebibyte);
}
