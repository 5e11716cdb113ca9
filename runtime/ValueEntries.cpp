#include "runtime/ValueEntries.h"

#include "runtime/Numbers.h"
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
