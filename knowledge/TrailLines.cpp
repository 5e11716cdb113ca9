#include "knowledge/TrailLines.h"

#include "runtime/Explanation.h"
#include "runtime/RuntimeState.h"
#include "runtime/Values.h"

#include <cstring>

PaddedText PadText(std::string_view text) {
    PaddedText padded;
    padded.full = text;
    padded.size = text.size();
    padded.fits = text.size() <= PaddedText::kRoom;
    if (padded.fits) {
        text.copy(padded.chars.data(), text.size());
    }
    return padded;
}

void AppendPaddedLine(const PaddedText& prefix, const PaddedText& withFullCnf, double cnf,
                      std::string_view suffix) {
    constexpr std::size_t kShortLine = 128;
    char joined[kShortLine];
    std::size_t size = 0;
    if (cnf == 100.0 && withFullCnf.fits && withFullCnf.size + suffix.size() < kShortLine) {
        // The room is copied whole; what lies past the text is written over or left unused.
        std::memcpy(joined, withFullCnf.chars.data(), PaddedText::kRoom);
        size = withFullCnf.size;
    } else {
        ShownCnfDigits room;
        const std::string_view whole = WholeShownCnf(cnf, room);
        if (!prefix.fits || whole.empty() ||
            prefix.size + whole.size() + suffix.size() >= kShortLine) {
            AppendExplanationLine(prefix.full, cnf, suffix);
            return;
        }
        std::memcpy(joined, prefix.chars.data(), PaddedText::kRoom);
        std::memcpy(joined + prefix.size, whole.data(), whole.size());
        size = prefix.size + whole.size();
    }
    if (!suffix.empty()) { // an empty view may have no characters to point at
        std::memcpy(joined + size, suffix.data(), suffix.size());
        size += suffix.size();
    }
    joined[size++] = '\n';
    // A kept string of the list is empty: appending to it needs no replacing.
    g_explanation.emplace_back().append(joined, size);
}
