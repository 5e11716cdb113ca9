#include "runtime/ValueEntries.h"

#include "runtime/Numbers.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// Whether the text holds "CNF"; the texts of a fact are short, so a plain loop beats a search.
bool HoldsCnf(std::string_view text) {
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        if (text[i] == 'C' && text[i + 1] == 'N' && text[i + 2] == 'F') {
            return true;
        }
    }
    return false;
}

// Whether the text is 1 to 15 digits and nothing else, and if so their whole number, which a
// double holds exactly.
bool DigitsOnly(std::string_view text, std::uint64_t& whole) {
    constexpr std::size_t kMaxDigits = 15;
    if (text.empty() || text.size() > kMaxDigits) {
        return false;
    }
    std::uint64_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    whole = number;
    return true;
}

} // namespace

ValueEntries::Read ValueEntries::ReadEntry(std::string_view text) {
    const ValueEntryView view = ReadValueEntryView(text);
    const std::string_view trimmed = TrimView(view.value);
    Read read;
    read.valueEnd = view.value.size();
    read.trimmedBegin = static_cast<std::size_t>(trimmed.data() - text.data());
    read.trimmedEnd = read.trimmedBegin + trimmed.size();
    read.cnf = view.Cnf();
    read.number = ReadInt(view.value);
    return read;
}

double ValueEntries::CnfOfTrimmedAfterKept(std::string_view text, double none) const {
    for (std::size_t i = kKept; i < m_size; ++i) {
        const Parts parts = (*this)[i];
        if (parts.trimmed == text) {
            return parts.cnf;
        }
    }
    return none;
}

std::vector<std::string> ValueEntries::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(m_size);
    for (std::size_t i = 0; i < m_size; ++i) {
        texts.push_back(Text(i));
    }
    return texts;
}

void ValueEntries::Assign(std::vector<std::string> texts) {
    m_size = 0;
    m_more.clear();
    for (std::string& text : texts) {
        Append(std::move(text));
    }
}

void ValueEntries::Append(std::string text) {
    if (m_size < kKept) {
        Kept& kept = m_kept[m_size];
        kept.text = std::move(text);
        kept.read = ReadEntry(kept.text);
    } else {
        m_more.push_back(std::move(text));
    }
    ++m_size;
}

void ValueEntries::AppendFact(std::string_view value, std::string_view cnfText) {
    static constexpr std::string_view kCnf = " CNF ";
    // A text of digits alone, the usual value and CNF text of a fact, holds no "CNF" and reads
    // as its whole number; it is looked at once for both.
    std::uint64_t wholeValue = 0;
    std::uint64_t wholeCnf = 0;
    const bool digitValue = DigitsOnly(value, wholeValue);
    const bool digitCnf = DigitsOnly(cnfText, wholeCnf);
    if (m_size >= kKept || (!digitValue && HoldsCnf(value)) || (!digitCnf && HoldsCnf(cnfText))) {
        std::string text;
        text.reserve(value.size() + kCnf.size() + cnfText.size());
        text += value;
        text += kCnf;
        text += cnfText;
        Append(std::move(text));
        return;
    }
    // The entry's one "CNF" is the one between the texts: its value part is the value and the
    // blank after it, which trims as the value does and reads as the same number; its CNF part
    // is the blank before the CNF text and that text, which reads as the text does.
    Read read;
    if (digitValue) {
        // Nothing to trim; atoi clamps past the int32 range.
        constexpr std::uint64_t kClamp = std::numeric_limits<std::int32_t>::max();
        read.trimmedBegin = 0;
        read.trimmedEnd = value.size();
        read.number = static_cast<std::int32_t>(std::min(wholeValue, kClamp));
    } else {
        const std::string_view trimmed = TrimView(value);
        read.trimmedBegin = static_cast<std::size_t>(trimmed.data() - value.data());
        read.trimmedEnd = read.trimmedBegin + trimmed.size();
        read.number = ReadInt(value);
    }
    read.cnf = digitCnf ? static_cast<double>(wholeCnf) : ReadDouble(cnfText);
    KeepFact(value, cnfText, read);
}

void ValueEntries::AppendPlainFact(std::string_view value, std::string_view cnfText,
                                   std::int32_t number, double cnf) {
    if (m_size >= kKept) {
        AppendFact(value, cnfText);
        return;
    }
    Read read;
    read.trimmedEnd = value.size();
    read.number = number;
    read.cnf = cnf;
    KeepFact(value, cnfText, read);
}

void ValueEntries::KeepFact(std::string_view value, std::string_view cnfText, Read read) {
    static constexpr std::string_view kCnf = " CNF ";
    Kept& kept = m_kept[m_size];
    const std::size_t size = value.size() + kCnf.size() + cnfText.size();
    if (constexpr std::size_t kShort = 64; size <= kShort) {
        // Joined on the stack and stored in one piece.
        char joined[kShort];
        value.copy(joined, value.size());
        kCnf.copy(joined + value.size(), kCnf.size());
        cnfText.copy(joined + value.size() + kCnf.size(), cnfText.size());
        kept.text.assign(joined, size);
    } else {
        kept.text.clear();
        kept.text.reserve(size);
        kept.text += value;
        kept.text += kCnf;
        kept.text += cnfText;
    }
    read.valueEnd = value.size() + 1;
    kept.read = read;
    ++m_size;
}
