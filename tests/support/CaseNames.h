#pragma once
// Names for the cases of value-parameterised suites. ctest lists, filters and re-runs a case by
// its name, so a name says what the case is and stays the same from build to build.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

// `text` as a name part: letters and digits kept, each run of other bytes one '_', at most 40
// characters ("12/31/1999 " gives "12_31_1999_"). An empty text gives "empty".
inline std::string NamePart(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    std::string part;
    for (const char c : text) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum) {
            part += c;
        } else if (part.empty() || part.back() != '_') {
            part += '_';
        }
        if (part.size() == kLongest) {
            break;
        }
    }
    return part.empty() ? std::string("empty") : part;
}

// The name generator of suites whose cases carry a `name`.
struct CaseNameField {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

// A name generator for tables of inputs: the case's number, then NamePart of `label(case)`
// ("3_a_b"). The number keeps apart cases whose labels differ only in punctuation.
template <class Label> auto NumberedBy(Label label) {
    return [label](const auto& info) {
        return std::to_string(info.index) + "_" + NamePart(label(info.param));
    };
}
