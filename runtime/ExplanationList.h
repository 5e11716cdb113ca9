#pragma once
// The explanation trail's list: one string per appended line, with its own line breaks, read as
// a list of strings. Every run builds a trail and clears it again, so clearing keeps the strings
// of the first lines, emptied, and the next trail's lines are written into the room the last
// one's had instead of each taking an allocation of its own.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class ExplanationList {
public:
    using value_type = std::string;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = std::string&;
    using const_reference = const std::string&;
    using const_iterator = std::vector<std::string>::const_iterator;
    using iterator = const_iterator;

    ExplanationList() = default;
    ExplanationList(std::initializer_list<std::string> lines)
        : m_lines(lines), m_size(lines.size()) {}
    // A copy holds the lines only, not the room kept for later ones.
    ExplanationList(const ExplanationList& other)
        : m_lines(other.begin(), other.end()), m_size(other.m_size) {}
    ExplanationList(ExplanationList&& other) noexcept
        : m_lines(std::move(other.m_lines)), m_size(std::exchange(other.m_size, 0)) {
        other.m_lines.clear();
    }
    ExplanationList& operator=(const ExplanationList& other) {
        if (this != &other) {
            *this = ExplanationList(other);
        }
        return *this;
    }
    ExplanationList& operator=(ExplanationList&& other) noexcept {
        if (this != &other) {
            m_lines = std::move(other.m_lines);
            m_size = std::exchange(other.m_size, 0);
            other.m_lines.clear();
        }
        return *this;
    }
    ~ExplanationList() = default;

    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    const_iterator begin() const { return m_lines.begin(); }
    const_iterator end() const { return m_lines.begin() + static_cast<difference_type>(m_size); }
    std::string& operator[](std::size_t index) { return m_lines[index]; }
    const std::string& operator[](std::size_t index) const { return m_lines[index]; }
    std::string& front() { return m_lines.front(); }
    const std::string& front() const { return m_lines.front(); }
    std::string& back() { return m_lines[m_size - 1]; }
    const std::string& back() const { return m_lines[m_size - 1]; }

    void push_back(const std::string& line) { emplace_back(line); }
    void push_back(std::string&& line) { emplace_back(std::move(line)); }
    // Appends the line std::string makes of the arguments (an empty line without any) and
    // returns it; a line that cannot be made leaves the list as it was. A kept string is
    // assigned the text, and keeps its room unless given a string's.
    template <class... Args> std::string& emplace_back(Args&&... args) {
        if (m_size == m_lines.size()) {
            // A new string, made before the list grows, as the arguments may be one of its lines.
            std::string& line = m_lines.emplace_back(std::forward<Args>(args)...);
            ++m_size;
            return line;
        }
        std::string& line = m_lines[m_size];
        if constexpr (sizeof...(Args) > 0) {
            line.assign(std::forward<Args>(args)...);
        }
        ++m_size;
        return line;
    }

    // Removes every line. The strings of the first kKeptLines lines stay, emptied, with their
    // room, unless it grew past kKeptRoom.
    void clear() {
        m_lines.resize(std::min(m_lines.size(), kKeptLines));
        const std::size_t used = std::min(m_size, m_lines.size());
        for (std::size_t i = 0; i < used; ++i) {
            if (m_lines[i].capacity() > kKeptRoom) {
                std::string().swap(m_lines[i]);
            } else {
                m_lines[i].clear();
            }
        }
        m_size = 0;
    }

    friend bool operator==(const ExplanationList& a, const ExplanationList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static constexpr std::size_t kKeptLines = 64;
    static constexpr std::size_t kKeptRoom = 256;

    std::vector<std::string> m_lines; // the m_size lines, then kept strings, empty
    std::size_t m_size = 0;
};
