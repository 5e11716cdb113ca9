#include "runtime/ValueEntries.h"

#include "runtime/Numbers.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"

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
    if (m_size >= kKept || HoldsCnf(value) || HoldsCnf(cnfText)) {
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
    const std::string_view trimmed = TrimView(value);
    kept.read.valueEnd = value.size() + 1;
    kept.read.trimmedBegin = static_cast<std::size_t>(trimmed.data() - value.data());
    kept.read.trimmedEnd = kept.read.trimmedBegin + trimmed.size();
    kept.read.cnf = ReadDouble(cnfText);
    kept.read.number = ReadInt(value);
    ++m_size;
}
