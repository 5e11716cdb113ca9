#pragma once
// An attribute's current value entries, each read into its parts once, when it is stored,
// rather than at every comparison a rule makes. The parts of the first few entries are kept in
// the record itself; further entries, rare, are read when asked for.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ValueEntries {
public:
    // An entry read as ReadValueEntryView reads it; the views are into the stored entry.
    struct Parts {
        std::string_view value;   // keeps the blank before "CNF"
        std::string_view trimmed; // the value part trimmed
        double cnf = 0.0;         // the CNF part read with the locale-free atof
    };

    const std::vector<std::string>& Texts() const { return m_texts; }
    bool empty() const { return m_texts.empty(); }
    std::size_t size() const { return m_texts.size(); }
    Parts operator[](std::size_t index) const;

    void Assign(std::vector<std::string> texts);
    void Append(std::string text);

private:
    // Offsets rather than views: a stored text moves when the list grows.
    struct Read {
        std::size_t valueEnd = 0;
        std::size_t trimmedBegin = 0;
        std::size_t trimmedEnd = 0;
        double cnf = 0.0;
    };
    static constexpr std::size_t kKept = 2;

    static Read ReadEntry(std::string_view text);
    static Parts PartsOf(std::string_view text, const Read& read);
    void Keep(std::size_t index);

    std::vector<std::string> m_texts;
    std::array<Read, kKept> m_kept{};
};
