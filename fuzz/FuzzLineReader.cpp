// Feeds arbitrary bytes to the line reader, in pieces of a size and with reads cut at random
// lengths that the input chooses, and compares its lines with a plain split of the same bytes;
// then reads the bytes from a file as the program does.

#include "FuzzInput.h"
#include "PlainText.h"
#include "runtime/FileRead.h"
#include "runtime/LineReader.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The text in reads of random lengths; runs of four or more zero bytes count as unstored.
class CutSource final : public ByteSource {
public:
    CutSource(std::string_view text, std::uint32_t seed) : m_text(text), m_state(seed | 1) {}
    long Read(char* into, std::size_t size) override {
        const std::size_t left = m_text.size() - m_at;
        const std::size_t cut = std::min({size, left, std::size_t(1) + Next() % 80});
        std::memcpy(into, m_text.data() + m_at, cut);
        m_at += cut;
        return static_cast<long>(cut);
    }
    bool SkipUnstoredZeros() override {
        std::size_t end = m_at;
        while (end < m_text.size() && m_text[end] == '\0') {
            ++end;
        }
        if (end - m_at >= 4) {
            m_at = end;
        }
        return m_at < m_text.size();
    }

private:
    std::uint32_t Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    std::string_view m_text;
    std::size_t m_at = 0;
    std::uint32_t m_state;
};

// The lines read are the plain lines, but for long lines beginning with "D", which the handler
// declines and which may therefore be missing.
bool ReadsAsPlainLines(const std::vector<std::string>& lines, const std::string& text) {
    const std::vector<std::string> plain = PlainLines(text);
    std::size_t at = 0;
    for (const std::string& line : plain) {
        if (at < lines.size() && lines[at] == line) {
            ++at;
        } else if (!(line.starts_with('D') && line.size() + 1 >= kLineStartSize)) {
            return false;
        }
    }
    return at == lines.size();
}

std::vector<std::string> FileLines(const std::string& path, std::size_t pieceSize) {
    std::vector<std::string> lines;
    const LineHandler handler{[&](std::string_view line) { lines.emplace_back(line); }, {}};
    Check(ForEachFileLineInPieces(path, handler, pieceSize));
    return lines;
}

} // namespace

// The first byte gives the piece size, the next four the seed of the read lengths; the rest is
// the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    const std::size_t pieceSize = std::size_t(1) + data[0] % 130;
    std::uint32_t seed = 0;
    std::memcpy(&seed, data + 1, sizeof seed);
    const std::string text(reinterpret_cast<const char*>(data) + 5, size - 5);

    std::vector<std::string> lines;
    const LineHandler handler{[&](std::string_view line) { lines.emplace_back(line); },
                              [](std::string_view start) {
                                  Check(start.size() >= kLineStartSize);
                                  return !start.starts_with('D');
                              }};
    CutSource source(text, seed);
    Check(SplitLines(source, handler, pieceSize));
    Check(ReadsAsPlainLines(lines, text));

    static const TempFolder folder;
    const std::string path = folder.Write("lines.txt", text);
    Check(FileLines(path, pieceSize) == PlainLines(text));
    Check(FileLines(path, kFileReadPieceSize) == PlainLines(text));
    return 0;
}
