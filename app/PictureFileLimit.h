#pragma once
// The most bytes a picture file the question dialog's picture pane can show may hold.

#include <cstddef>

// The decoder refuses any picture whose pixels take more than its allocation limit, and a
// bitmap file holds its pixels at most uncompressed, after its headers and palette (given a
// mebibyte here). Without a limit, the size of one memory block.
std::size_t MaxPictureFileBytes();
