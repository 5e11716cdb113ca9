#pragma once
// The line splitter's loop, inline for callers whose per-line work is small enough that a call
// through a function object per line would cost as much as the work: SplitLines is this loop
// with a LineHandler's function objects.

#include "runtime/LineReader.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

// The splitter's bytes: the unfinished last line, then room for the next read. The room is not
// cleared before a read, which overwrites it.
class LineBuffer {
public:
    const char* data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }
    std::string_view View() const { return {m_data.get(), m_size}; }
    // Room for count bytes after the held ones; Grow then counts those that were filled.
    char* Room(std::size_t count) {
        if (m_capacity - m_size < count) {
            const std::size_t capacity = std::max(m_size + count, 2 * m_capacity);
            std::unique_ptr<char[]> bigger(new char[capacity]);
            if (m_size != 0) {
                std::memcpy(bigger.get(), m_data.get(), m_size);
            }
            m_data = std::move(bigger);
            m_capacity = capacity;
        }
        return m_data.get() + m_size;
    }
    void Grow(std::size_t count) { m_size += count; }
    // Drops the first count bytes; the rest moves to the front.
    void DropFront(std::size_t count) {
        if (count != 0 && count < m_size) {
            std::memmove(m_data.get(), m_data.get() + count, m_size - count);
        }
        m_size -= std::min(count, m_size);
    }
    void Clear() { m_size = 0; }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// Wants every line: for callers that never decline one.
struct EveryLine {
    bool operator()(std::string_view) const { return true; }
};

// Takes no lines itself: every line is found by the splitter's own search.
struct NoQuickLines {
    std::size_t operator()(std::string_view, std::size_t start) const { return start; }
};

// SplitLines with the handler's parts as they are: onLine takes every line not declined;
// wantsLine is asked about long unfinished lines only when asksAboutLongLines. After each line
// the splitter hands on, quickLines(text, start) may take whole lines of the text from start on
// itself, as onLine would, and returns where the first line it leaves begins; it never takes
// the line that ends the text's bytes, which may be the end-of-file mark.
template <class OnLine, class WantsLine, class QuickLines = NoQuickLines>
bool SplitLinesWith(ByteSource& source, OnLine&& onLine, WantsLine&& wantsLine,
                    bool asksAboutLongLines, std::size_t pieceSize,
                    QuickLines&& quickLines = NoQuickLines{}) {
    // Never holds a line end before the bytes of the latest read, so only those are searched.
    LineBuffer buffer;
    // The unfinished line was declined: its bytes are dropped up to its line end.
    bool skipping = false;
    // The unfinished line was accepted by wantsLine, which is not asked again.
    bool wanted = !asksAboutLongLines;
    // A whole line that is only the end-of-file mark waits for the next read: it ends the text
    // when nothing follows.
    bool markWaits = false;
    for (;;) {
        if (skipping && !source.SkipUnstoredZeros()) {
            break; // only zeros are left: the declined line runs to the end
        }
        const std::size_t had = buffer.size();
        const long got = source.Read(buffer.Room(pieceSize), pieceSize);
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        buffer.Grow(static_cast<std::size_t>(got));
        if (markWaits) {
            onLine(kEndOfFileMark);
            markWaits = false;
        }
        const std::string_view text = buffer.View();
        std::size_t start = 0;
        std::size_t end = text.find('\n', had);
        if (skipping) {
            if (end == std::string_view::npos) {
                buffer.Clear();
                continue;
            }
            start = end + 1;
            end = text.find('\n', start);
            skipping = false;
            wanted = !asksAboutLongLines;
        }
        for (; end != std::string_view::npos; end = text.find('\n', start)) {
            const std::string_view line = WithoutCarriageReturn(text.substr(start, end - start));
            start = end + 1;
            wanted = !asksAboutLongLines;
            if (start == text.size() && line == kEndOfFileMark) {
                markWaits = true;
            } else {
                onLine(line);
            }
            start = quickLines(text, start);
        }
        buffer.DropFront(start);
        if (!wanted && buffer.size() >= kLineStartSize) {
            wanted = wantsLine(buffer.View());
            if (!wanted) {
                buffer.Clear();
                skipping = true;
            }
        }
    }
    const std::string_view last = WithoutCarriageReturn(buffer.View());
    if (!skipping && buffer.size() != 0 && last != kEndOfFileMark) {
        onLine(last);
    }
    return true;
}
