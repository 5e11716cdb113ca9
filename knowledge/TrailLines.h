#pragma once
// The explanation lines of a fired rule joined from constant prefixes kept in room of a fixed
// size, copied whole in a few moves, and the texts of a fact row.

#include <array>
#include <cstddef>
#include <string_view>

// A short constant text with room after it, so it can be copied with a fixed size.
struct PaddedText {
    static constexpr std::size_t kRoom = 48;
    std::array<char, kRoom> chars{};
    std::size_t size = 0;
    bool fits = false;     // false when the text is longer than the room (chars then unused)
    std::string_view full; // the whole text, for one that does not fit
};

// The text in its room; one longer than the room is kept by its view only.
PaddedText PadText(std::string_view text);

// Appends prefix + the shown text of cnf + suffix + "\n" to g_explanation, as
// AppendExplanationLine does. withFullCnf is the prefix followed by "100", taken for a cnf of
// 100, the CNF of most lines.
void AppendPaddedLine(const PaddedText& prefix, const PaddedText& withFullCnf, double cnf,
                      std::string_view suffix);
