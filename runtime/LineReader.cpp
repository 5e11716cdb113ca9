/*
 * Adapts a LineHandler's function objects to the inline splitter loop.
 */
#include "runtime/LineReader.h"

#include "runtime/LineSplitter.h"

bool SplitLines(ByteSource& source, const LineHandler& handler, std::size_t pieceSize) {
    // Calling an empty std::function throws, so without wantsLine the loop never asks.
    const bool asks = static_cast<bool>(handler.wantsLine);
    return SplitLinesWith(
        source, [&](std::string_view line) { handler.onLine(line); },
        [&](std::string_view start) { return handler.wantsLine(start); }, asks, pieceSize);
}
