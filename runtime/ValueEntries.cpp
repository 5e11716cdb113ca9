#include "runtime/ValueEntries.h"

#include "runtime/StringUtil.h"
#include "runtime/Values.h"

#include <utility>

ValueEntries::Read ValueEntries::ReadEntry(std::string_view text) {
    const ValueEntryView view = ReadValueEntryView(text);
    const std::string_view trimmed = TrimView(view.value);
    Read read;
    read.valueEnd = view.value.size();
    read.trimmedBegin = static_cast<std::size_t>(trimmed.data() - text.data());
    read.trimmedEnd = read.trimmedBegin + trimmed.size();
    read.cnf = view.Cnf();
    return read;
}

ValueEntries::Parts ValueEntries::PartsOf(std::string_view text, const Read& read) {
    return {text.substr(0, read.valueEnd),
            text.substr(read.trimmedBegin, read.trimmedEnd - read.trimmedBegin), read.cnf};
}

ValueEntries::Parts ValueEntries::operator[](std::size_t index) const {
    const std::string_view text = m_texts[index];
    return PartsOf(text, index < kKept ? m_kept[index] : ReadEntry(text));
}

void ValueEntries::Keep(std::size_t index) {
    if (index < kKept) {
        m_kept[index] = ReadEntry(m_texts[index]);
    }
}

void ValueEntries::Assign(std::vector<std::string> texts) {
    m_texts = std::move(texts);
    for (std::size_t i = 0; i < m_texts.size() && i < kKept; ++i) {
        Keep(i);
    }
}

void ValueEntries::Append(std::string text) {
    m_texts.push_back(std::move(text));
    Keep(m_texts.size() - 1);
}
