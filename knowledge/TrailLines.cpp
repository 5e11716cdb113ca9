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

void AppendPaddedLine(const PaddedText& prefix, double cnf, std::string_view suffix) {
    ShownCnfDigits room;
    const std::string_view whole = WholeShownCnf(cnf, room);
    constexpr std::size_t kShortLine = 128;
    const std::size_t size = prefix.size + whole.size() + suffix.size() + 1;
    if (!prefix.fits || whole.empty() || size > kShortLine) {
        AppendExplanationLine(prefix.full, cnf, suffix);
        return;
    }
    // The prefix's whole room is copied; what lies past it is written over or left unused.
    char joined[kShortLine];
    std::memcpy(joined, prefix.chars.data(), PaddedText::kRoom);
    char* at = joined + prefix.size;
    std::memcpy(at, whole.data(), whole.size());
    at += whole.size();
    std::memcpy(at, suffix.data(), suffix.size());
    at[suffix.size()] = '\n';
    // A kept string of the list is empty: appending to it needs no replacing.
    g_explanation.emplace_back().append(joined, size);
}
