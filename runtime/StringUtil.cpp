#include "runtime/StringUtil.h"

#include <algorithm>
#include <utility>

std::vector<std::string> Split(std::string text, std::string delimiter) {
    return SplitInPlace(text, delimiter);
}

std::vector<std::string> SplitInPlace(std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    if (delimiter.empty()) {
        pieces.push_back(std::move(text));
        text.clear();
        return pieces;
    }
    ForEachPiece(text, delimiter,
                 [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    text.clear();
    return pieces;
}

std::string Trim(std::string text) {
    return std::string(TrimView(text));
}

std::string Left(std::string text, std::size_t n) {
    if (n < text.size()) {
        text.erase(n);
    }
    return text;
}

void ReplaceAll(std::string& text, std::string search, std::string replacement) {
    if (search.empty()) {
        return;
    }
    // The search resumes one character after the start of a replaced occurrence, but never
    // inside the inserted replacement: an occurrence that the replacement itself would form
    // again is not rescanned, so the loop always ends. Empty replacements resume at p + 1.
    const std::size_t step = std::max<std::size_t>(1, replacement.size());
    for (std::size_t p = text.find(search); p != std::string::npos;
         p = text.find(search, p + step)) {
        text.replace(p, search.size(), replacement);
    }
}
