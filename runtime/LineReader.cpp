#include "runtime/LineReader.h"

#include <string>

bool SplitLines(ByteSource& source, const LineHandler& handler, std::size_t pieceSize) {
    // The unfinished last line, then what is read after it. It never holds a line end before
    // the bytes of the latest read, so only those are searched.
    std::string buffer;
    // The unfinished line was declined: its bytes are dropped up to its line end.
    bool skipping = false;
    // The unfinished line was accepted by wantsLine, which is not asked again.
    bool wanted = !handler.wantsLine;
    // A whole line that is only the end-of-file mark waits for the next read: it ends the text
    // when nothing follows.
    bool markWaits = false;
    for (;;) {
        if (skipping && !source.SkipUnstoredZeros()) {
            break; // only zeros are left: the declined line runs to the end
        }
        const std::size_t had = buffer.size();
        buffer.resize(had + pieceSize);
        const long got = source.Read(buffer.data() + had, pieceSize);
        buffer.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        if (markWaits) {
            handler.onLine(kEndOfFileMark);
            markWaits = false;
        }
        const std::string_view text(buffer);
        std::size_t start = 0;
        std::size_t end = text.find('\n', had);
        if (skipping) {
            if (end == std::string_view::npos) {
                buffer.clear();
                continue;
            }
            start = end + 1;
            end = text.find('\n', start);
            skipping = false;
            wanted = !handler.wantsLine;
        }
        for (; end != std::string_view::npos; end = text.find('\n', start)) {
            const std::string_view line = WithoutCarriageReturn(text.substr(start, end - start));
            start = end + 1;
            wanted = !handler.wantsLine;
            if (line == kEndOfFileMark && start == text.size()) {
                markWaits = true;
            } else {
                handler.onLine(line);
            }
        }
        buffer.erase(0, start);
        if (!wanted && buffer.size() >= kLineStartSize) {
            wanted = handler.wantsLine(buffer);
            if (!wanted) {
                buffer.clear();
                skipping = true;
            }
        }
    }
    const std::string_view last = WithoutCarriageReturn(buffer);
    if (!skipping && !buffer.empty() && last != kEndOfFileMark) {
        handler.onLine(last);
    }
    return true;
}
