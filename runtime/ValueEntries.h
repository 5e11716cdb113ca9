#pragma once
// An attribute's current value entries, each read into its parts once, when it is stored,
// rather than at every comparison a rule makes. The first few entries, all that an attribute
// usually has, are kept in the record itself with their parts; further entries, rare, are kept
// in a list and read when asked for.

#include <array>
#include <cstddef>
#include <cstdint>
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
        std::int32_t number = 0;  // the value part read with the locale-free atoi
    };

    // A copy of the entries' texts, in order.
    std::vector<std::string> Texts() const;
    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    const std::string& Text(std::size_t index) const {
        return index < kKept ? m_kept[index].text : m_more[index - kKept];
    }
    Parts operator[](std::size_t index) const {
        if (index < kKept) {
            return PartsOf(m_kept[index].text, m_kept[index].read);
        }
        const std::string& text = m_more[index - kKept];
        return PartsOf(text, ReadEntry(text));
    }

    // The CNF of the first entry whose trimmed value is the text; `none` when no entry's is.
    double CnfOfTrimmed(std::string_view text, double none) const {
        const std::size_t kept = m_size < kKept ? m_size : kKept;
        for (std::size_t i = 0; i < kept; ++i) {
            const Read& read = m_kept[i].read;
            if (std::string_view(m_kept[i].text.data() + read.trimmedBegin,
                                 read.trimmedEnd - read.trimmedBegin) == text) {
                return read.cnf;
            }
        }
        return m_size > kKept ? CnfOfTrimmedAfterKept(text, none) : none;
    }

    void Assign(std::vector<std::string> texts);
    void Append(std::string text);
    // Append of the entry a fact gives, value + " CNF " + cnfText, its parts read from the two
    // texts rather than from the joined entry when neither holds "CNF".
    void AppendFact(std::string_view value, std::string_view cnfText);
    // AppendFact of a fact whose texts the caller has read: the value has no blank at either
    // end and neither text holds "CNF"; number and cnf are what atoi and atof read of them.
    void AppendPlainFact(std::string_view value, std::string_view cnfText, std::int32_t number,
                         double cnf);

private:
    // Offsets rather than views, so an entry's parts survive the entry being moved.
    struct Read {
        std::size_t valueEnd = 0;
        std::size_t trimmedBegin = 0;
        std::size_t trimmedEnd = 0;
        double cnf = 0.0;
        std::int32_t number = 0;
    };
    struct Kept {
        std::string text;
        Read read;
    };
    static constexpr std::size_t kKept = 2;

    static Read ReadEntry(std::string_view text);
    // Stores value + " CNF " + cnfText as the next kept entry, its parts as read but valueEnd.
    void KeepFact(std::string_view value, std::string_view cnfText, Read read);
    double CnfOfTrimmedAfterKept(std::string_view text, double none) const;
    // The offsets lie within the text they were read from, so the views need no bounds checks.
    static Parts PartsOf(std::string_view text, const Read& read) {
        return {
            std::string_view(text.data(), read.valueEnd),
            std::string_view(text.data() + read.trimmedBegin, read.trimmedEnd - read.trimmedBegin),
            read.cnf, read.number};
    }

    std::array<Kept, kKept> m_kept{};
    std::vector<std::string> m_more; // the entries after the kept ones
    std::size_t m_size = 0;
};
