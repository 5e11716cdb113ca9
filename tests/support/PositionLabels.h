#pragma once
// An EndGame position's label of each attribute, for the tests and benchmarks that walk all
// 648: the position is a mixed-radix number in attribute order, 3, 3, 3, 2, 3, 2, 2 (the
// attributes' label counts), the last attribute the lowest digit.

#include <array>
#include <cstddef>

inline constexpr std::array<int, 7> kPositionRadix = {3, 3, 3, 2, 3, 2, 2};

constexpr std::array<int, 7> PositionLabels(int position) {
    std::array<int, 7> labels{};
    for (std::size_t a = kPositionRadix.size(); a-- > 0;) {
        labels[a] = position % kPositionRadix[a];
        position /= kPositionRadix[a];
    }
    return labels;
}
