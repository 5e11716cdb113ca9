/*
 * Prepares the text of an explanation trail and of a run's times. Trail lines from a file are
 * filtered, those from memory are trimmed. TimeLines formats the recorded times and leaves it to
 * ElapsedMs to decide whether the end belongs to the recorded start. Nothing is kept between
 * calls.
 */
#include "dialogs/ExplanationLines.h"

#include "runtime/StringUtil.h"

#include <array>
#include <charconv>

namespace {

// strftime of the local time, or "" when the time cannot be converted.
std::string LocalTimeText(std::time_t time, const char* format) {
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        return {};
    }
    std::array<char, 128> buffer{};
    // strftime returns 0 when the result does not fit the buffer, which also gives an empty text.
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), format, &local);
    return std::string(buffer.data(), length);
}

// "%0.3f" without the locale: seconds with three decimals.
std::string SecondsText(std::int32_t milliseconds) {
    // For example, 1234 gives "1.234" and 50 gives "0.050".
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      milliseconds / 1000.0, std::chars_format::fixed, 3);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

std::vector<std::string> FileTrailLines(std::vector<std::string> fileLines) {
    FileTrailFilter trail;
    // The filter is captured by reference because the algorithm may copy the lambda, and its
    // copies must share one memory of the first empty line. The lines "", "a", "", "b" become "a",
    // "", "b".
    std::erase_if(fileLines, [&](const std::string& line) { return !trail.Keep(line); });
    return fileLines;
}

std::vector<std::string> MemoryTrailLines(const ExplanationList& lines) {
    std::vector<std::string> trimmed;
    trimmed.reserve(lines.size());
    for (const std::string& line : lines) {
        trimmed.emplace_back(TrimView(line));
    }
    return trimmed;
}

std::optional<std::int32_t> ElapsedMs(const RunTimes& times) {
    if (times.end == 0 || times.end < times.start) {
        return std::nullopt;
    }
    // The unsigned subtraction survives a wrapped counter: from 4294967290 to 10 it gives 16.
    const auto elapsed = static_cast<std::int32_t>(times.endTicks - times.startTicks);
    if (elapsed < 0) { // the same second, but the end's ticks come before the start's
        return std::nullopt;
    }
    return elapsed;
}

std::vector<std::string> TimeLines(const RunTimes& times) {
    std::vector<std::string> lines;
    // A run without a usable end still lists its start.
    if (times.start != 0) {
        lines.emplace_back();
        lines.push_back(LocalTimeText(times.start, "Start Time : %d/%m/%y : %H:%M:%S"));
    }
    if (const std::optional<std::int32_t> elapsed = ElapsedMs(times)) {
        lines.emplace_back();
        lines.push_back(LocalTimeText(times.end, "End Time : %d/%m/%y : %H:%M:%S"));
        lines.emplace_back();
        lines.push_back("Elapsed Time : " + SecondsText(*elapsed) + " seconds");
    }
    return lines;
}
