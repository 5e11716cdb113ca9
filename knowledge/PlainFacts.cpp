#include "knowledge/PlainFacts.h"

#include "knowledge/LabelKinds.h"
#include "runtime/FactTable.h"
#include "runtime/StringUtil.h"

#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// The fields of a fact row.
constexpr std::size_t kNameField = 0;
constexpr std::size_t kValueField = 1;
constexpr std::size_t kCnfField = 2;
constexpr std::size_t kSourceField = 4;

// The names a row is matched against: the attributes', then the goal's.
constexpr std::size_t kGoalIndex = kAttributeCount;
constexpr std::array<std::string_view, kAttributeCount + 1> kNames = [] {
    std::array<std::string_view, kAttributeCount + 1> names{};
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        names[a] = kEndGameAttributes[a].name;
    }
    names[kGoalIndex] = kEndGameGoal.name;
    return names;
}();

// How an attribute's plain value is read: as a whole number that the <= and > tests compare,
// or as a text that the == tests compare; Neither leaves its facts to the general acquisition.
enum class PlainValue : std::uint8_t { Neither, Number, Text };

constexpr bool OnlyTests(const LabelSet& set, LabelTestKind kind) {
    for (std::size_t l = 0; l < set.count; ++l) {
        for (std::size_t t = 0; t < set.labels[l].testCount; ++t) {
            if (set.labels[l].tests[t].kind != kind) {
                return false;
            }
        }
    }
    return true;
}

// Whether the text holds "CNF", which would move where the entry's value part ends.
constexpr bool HoldsCnf(std::string_view text) {
    return text.find("CNF") != std::string_view::npos;
}

// A text label is met only by a value equal to its tests' text; that text must itself be a
// plain value (not empty, no "CNF"), so a value that meets it is one, and must not begin as a
// number does, so atoi reads it as 0.
constexpr bool PlainTextLabels(const LabelSet& set) {
    for (std::size_t l = 0; l < set.count; ++l) {
        for (std::size_t t = 0; t < set.labels[l].testCount; ++t) {
            const std::string_view text = set.labels[l].tests[t].text;
            if (text.empty() || HoldsCnf(text) || (text[0] >= '0' && text[0] <= '9') ||
                text[0] == '+' || text[0] == '-') {
                return false;
            }
        }
    }
    return true;
}

constexpr std::array<PlainValue, kAttributeCount> kPlainValues = [] {
    std::array<PlainValue, kAttributeCount> kinds{};
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        const AttributeDefinition& attribute = kEndGameAttributes[a];
        const LabelSet& set = *attribute.labels;
        if (!TestsOnEntries(a, attribute.type)) {
            kinds[a] = PlainValue::Neither;
        } else if (!HasTextTests(set)) {
            kinds[a] = PlainValue::Number;
        } else if (OnlyTests(set, LabelTestKind::Equals) && PlainTextLabels(set)) {
            kinds[a] = PlainValue::Text;
        }
    }
    return kinds;
}();

// A whole number of 1 to 9 digits, which atoi reads without clamping.
bool ReadWholeValue(std::string_view text, std::int32_t& number) {
    if (text.empty() || text.size() > 9) {
        return false;
    }
    std::int32_t whole = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        whole = whole * 10 + (c - '0');
    }
    number = whole;
    return true;
}

// Whether every character from at to end is "0", read eight or four at a time.
bool AllZeros(const char* at, const char* end) {
    constexpr std::uint64_t kZeros8 = 0x3030303030303030u;
    constexpr std::uint32_t kZeros4 = 0x30303030u;
    std::size_t rest = static_cast<std::size_t>(end - at);
    if (rest >= sizeof kZeros8) {
        // Words from the start, then the last eight, which may overlap the one before.
        for (; rest > sizeof kZeros8; at += sizeof kZeros8, rest -= sizeof kZeros8) {
            std::uint64_t word;
            std::memcpy(&word, at, sizeof word);
            if (word != kZeros8) {
                return false;
            }
        }
        std::uint64_t word;
        std::memcpy(&word, end - sizeof word, sizeof word);
        return word == kZeros8;
    }
    if (rest >= sizeof kZeros4) {
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, at, sizeof first);
        std::memcpy(&last, end - sizeof last, sizeof last);
        return first == kZeros4 && last == kZeros4;
    }
    for (; at != end; ++at) {
        if (*at != '0') {
            return false;
        }
    }
    return true;
}

// 1 to 15 digits, then optionally "." and zeros only ("100", "100.000000"): a whole number
// that atof reads exactly.
bool ReadAnyWholeCnf(std::string_view text, double& cnf) {
    const char* at = text.data();
    const char* const end = at + text.size();
    std::uint64_t whole = 0; // wraps past 19 digits, which are refused below
    for (; at != end; ++at) {
        const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
        if (digit > 9) {
            break;
        }
        whole = whole * 10 + digit;
    }
    const std::size_t digits = static_cast<std::size_t>(at - text.data());
    if (digits == 0 || digits > 15) {
        return false;
    }
    if (at != end && (*at != '.' || !AllZeros(at + 1, end))) {
        return false;
    }
    // Signed, as at most 15 digits fit: the conversion is one instruction.
    cnf = static_cast<double>(static_cast<std::int64_t>(whole));
    return true;
}

// ReadAnyWholeCnf, with the CNF of nearly every fact, as typed and as the facts file holds it,
// read in line.
inline bool ReadWholeCnf(std::string_view text, double& cnf) {
    if (text == "100" || text == "100.000000") {
        cnf = 100.0;
        return true;
    }
    return ReadAnyWholeCnf(text, cnf);
}

// Whether test T of label L of attribute A holds for the value; the test is a constant.
template <std::size_t A, std::size_t L, std::size_t T>
bool Holds(std::int32_t number, std::string_view value) {
    constexpr LabelTest test = kEndGameAttributes[A].labels->labels[L].tests[T];
    if constexpr (test.kind == LabelTestKind::AtMost) {
        return number <= test.number;
    } else if constexpr (test.kind == LabelTestKind::Above) {
        return number > test.number;
    } else {
        return value == std::string_view(test.text);
    }
}

template <std::size_t A, std::size_t L> bool Meets(std::int32_t number, std::string_view value) {
    constexpr std::size_t kTests = kEndGameAttributes[A].labels->labels[L].testCount;
    return [&]<std::size_t... T>(std::index_sequence<T...>) {
        return (Holds<A, L, T>(number, value) && ...);
    }
    (std::make_index_sequence<kTests>{});
}

// The one label of attribute A that the fact's value meets; false when none or several do.
template <std::size_t A> bool MeetOneLabel(PlainFact& fact) {
    constexpr std::size_t kLabels = kEndGameAttributes[A].labels->count;
    std::size_t met = 0;
    [&]<std::size_t... L>(std::index_sequence<L...>) {
        ((Meets<A, L>(fact.number, fact.value) ? (fact.label = L, ++met) : met), ...);
    }
    (std::make_index_sequence<kLabels>{});
    return met == 1;
}

// The fields a fact is read from: name, value, CNF, cluster and source.
using RowFields = FactRow::FieldReader;

template <std::size_t A> bool ReadPlainFact(const RowFields& fields, PlainFact& fact) {
    if constexpr (kPlainValues[A] == PlainValue::Neither) {
        return false;
    } else {
        fact.value = fields[kValueField];
        if constexpr (kPlainValues[A] == PlainValue::Number) {
            if (!ReadWholeValue(fact.value, fact.number)) {
                return false;
            }
        } else {
            fact.number = 0; // a value that meets a text label reads as 0
        }
        fact.cnf = fields[kCnfField];
        if (!ReadWholeCnf(fact.cnf, fact.cnfNumber)) {
            return false;
        }
        fact.source = fields[kSourceField];
        return MeetOneLabel<A>(fact);
    }
}

// ReadPlainFact of the attribute at index, each reader in line rather than called through a
// table of pointers.
bool ReadPlainFactOf(std::size_t index, const RowFields& fields, PlainFact& fact) {
    return [&]<std::size_t... A>(std::index_sequence<A...>) {
        bool plain = false;
        static_cast<void>(((index == A && (plain = ReadPlainFact<A>(fields, fact), true)) || ...));
        return plain;
    }
    (std::make_index_sequence<kAttributeCount>{});
}

// A name's first and last up to eight characters as two words, so a field of the same length is
// compared with it in two loads; names of 4 to 16 characters, as every name here is, are
// covered whole by them.
struct NameWords {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    friend constexpr bool operator==(const NameWords&, const NameWords&) = default;
};
constexpr std::size_t kWordSize = sizeof(std::uint64_t);

constexpr bool WordsCoverNames() {
    for (const std::string_view name : kNames) {
        if (name.size() < kWordSize / 2 || name.size() > 2 * kWordSize) {
            return false;
        }
    }
    return true;
}
static_assert(WordsCoverNames(), "a name that two words of a field do not cover");

// The bytes of the text from at, as a word of that many bytes loaded from memory holds them.
constexpr std::uint64_t WordOf(const char* at, std::size_t bytes) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        const auto byte = static_cast<std::uint64_t>(static_cast<unsigned char>(at[i]));
        const std::size_t shift = std::endian::native == std::endian::little ? i : bytes - 1 - i;
        word |= byte << (8 * shift);
    }
    return word;
}

// The words of a text of 4 to 16 characters: the first and last four or eight.
constexpr NameWords WordsOf(const char* text, std::size_t size) {
    if (std::is_constant_evaluated()) {
        const std::size_t bytes = size >= kWordSize ? kWordSize : sizeof(std::uint32_t);
        return {WordOf(text, bytes), WordOf(text + size - bytes, bytes)};
    }
    NameWords words;
    if (size >= kWordSize) {
        std::memcpy(&words.first, text, kWordSize);
        std::memcpy(&words.last, text + size - kWordSize, kWordSize);
    } else {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, text, sizeof first);
        std::memcpy(&last, text + size - sizeof last, sizeof last);
        words = {first, last};
    }
    return words;
}

constexpr std::array<NameWords, kNames.size()> kNamesWords = [] {
    std::array<NameWords, kNames.size()> made{};
    for (std::size_t n = 0; n < kNames.size(); ++n) {
        made[n] = WordsOf(kNames[n].data(), kNames[n].size());
    }
    return made;
}();

// For each length up to the longest name's and each first byte, the names of that length that
// begin with it, as bit n for kNames[n]. Most fields of a large table are none of the names and
// are turned away by this one look-up, before any of their words is read.
constexpr std::size_t kLongestName = 2 * kWordSize;
static_assert(kNames.size() <= 8, "a name that the bits of a byte do not hold");
constexpr auto kNamesByStart = [] {
    std::array<std::array<std::uint8_t, 256>, kLongestName + 1> table{};
    for (std::size_t n = 0; n < kNames.size(); ++n) {
        const std::string_view name = kNames[n];
        table[name.size()][static_cast<unsigned char>(name[0])] |=
            static_cast<std::uint8_t>(1u << n);
    }
    return table;
}();

// The index in kNames of the name, kNames.size() when it is none of them. Only names of the
// field's length and first byte are compared, so the words read lie inside the field.
std::size_t NameIndex(std::string_view name) {
    if (name.empty() || name.size() > kLongestName) {
        return kNames.size();
    }
    unsigned candidates = kNamesByStart[name.size()][static_cast<unsigned char>(name[0])];
    if (candidates == 0) {
        return kNames.size();
    }
    const NameWords words = WordsOf(name.data(), name.size());
    do {
        const auto n = static_cast<std::size_t>(std::countr_zero(candidates));
        if (words == kNamesWords[n]) {
            return n;
        }
        candidates &= candidates - 1;
    } while (candidates != 0);
    return kNames.size();
}

} // namespace

bool ReadPlainFacts(const FactTable& facts, PlainFacts& read) {
    std::array<bool, kAttributeCount> seen{};
    std::size_t found = 0;
    for (std::size_t r = 0; r < facts.size(); ++r) {
        // Only the name is read from every row; the other fields only from a row of a name.
        const FactRow& row = facts[r];
        const RowFields fields = row.Reader();
        const std::string_view field = fields[kNameField];
        const std::size_t index = NameIndex(field);
        if (index == kNames.size()) {
            // A name that only trims to one of them is left to the general acquisition.
            const std::string_view trimmed = TrimView(field);
            if (trimmed.size() != field.size() && NameIndex(trimmed) != kNames.size()) {
                return false;
            }
            continue;
        }
        if (index == kGoalIndex || seen[index]) {
            return false;
        }
        seen[index] = true;
        ++found;
        read[index].row = r;
        if (!ReadPlainFactOf(index, fields, read[index])) {
            return false;
        }
    }
    return found == kAttributeCount;
}
