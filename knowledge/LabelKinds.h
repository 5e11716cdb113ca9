#pragma once
// How an attribute's value labels can be tested straight on the values it holds, decided from
// the constant tests of the knowledge base when compiling.

#include "knowledge/EndGameKnowledge.h"
#include "runtime/StringUtil.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// An == test whose text has no "," and no blank at either end: the operator compares it, as
// its one part, with each entry's trimmed value, on the string and boolean types.
constexpr bool IsPlainText(const char* text) {
    if (text == nullptr) {
        return false;
    }
    const std::string_view view(text);
    return view.find(',') == std::string_view::npos &&
           (view.empty() || (!IsTrimmedBlank(view.front()) && !IsTrimmedBlank(view.back())));
}

// Whether every == test of the label set's labels has a plain text.
constexpr bool HasOnlyPlainTexts(const LabelSet& set) {
    for (std::size_t l = 0; l < set.count; ++l) {
        for (std::size_t t = 0; t < set.labels[l].testCount; ++t) {
            const LabelTest& test = set.labels[l].tests[t];
            if (test.kind == LabelTestKind::Equals && !IsPlainText(test.text)) {
                return false;
            }
        }
    }
    return true;
}

constexpr bool HasTextTests(const LabelSet& set) {
    for (std::size_t l = 0; l < set.count; ++l) {
        for (std::size_t t = 0; t < set.labels[l].testCount; ++t) {
            if (set.labels[l].tests[t].kind == LabelTestKind::Equals) {
                return true;
            }
        }
    }
    return false;
}

// How an attribute's labels can be tested straight on the record's entries.
enum class EntryTests : std::uint8_t {
    Never,     // an == test whose text the operator would split or trim
    Always,    // numbers only: the operators look at nothing but the entries
    OfTextType // == tests of plain texts: on the string and boolean types
};

inline constexpr std::array<EntryTests, kAttributeCount> kEntryTests = [] {
    std::array<EntryTests, kAttributeCount> tests{};
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        const LabelSet& set = *kEndGameAttributes[a].labels;
        tests[a] = !HasOnlyPlainTexts(set) ? EntryTests::Never
                   : HasTextTests(set)     ? EntryTests::OfTextType
                                           : EntryTests::Always;
    }
    return tests;
}();

constexpr bool TestsOnEntries(std::size_t attribute, DataType type) {
    switch (kEntryTests[attribute]) {
    case EntryTests::Always:
        return true;
    case EntryTests::OfTextType:
        return type == kTypeString || type == kTypeBoolean;
    case EntryTests::Never:
        break;
    }
    return false;
}
