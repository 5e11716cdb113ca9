// Feeds arbitrary texts to the string helpers and compares each with a plain way of doing the
// same: splitting by scanning, trimming by character, replacing by copying.

#include "FuzzInput.h"
#include "PlainText.h"
#include "runtime/StringUtil.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Copies the text with each occurrence replaced. No occurrence is looked for inside an inserted
// replacement; after an empty replacement the next character is not the start of one either.
std::string PlainReplace(const std::string& text, const std::string& search,
                         const std::string& replacement) {
    if (search.empty()) {
        return text;
    }
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = text.find(search); at != std::string::npos;) {
        out += text.substr(copied, at - copied) + replacement;
        copied = at + search.size();
        at = text.find(search, copied + (replacement.empty() ? 1 : 0));
    }
    return out + text.substr(copied);
}

std::string Join(const std::vector<std::string>& pieces, const std::string& delimiter) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text += (i == 0 ? "" : delimiter) + pieces[i];
    }
    return text;
}

} // namespace

// The input holds a text, a delimiter or search text, and a replacement, cut at 0xFF bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> pieces = InputPieces(data, size);
    const std::string text = Piece(pieces, 0);
    const std::string delimiter = Piece(pieces, 1);
    const std::string replacement = Piece(pieces, 2);

    const std::vector<std::string> split = Split(text, delimiter);
    Check(split == PlainSplit(text, delimiter));
    Check(Join(split, delimiter) == text);
    std::string inPlace = text;
    Check(SplitInPlace(inPlace, delimiter) == split && inPlace.empty());

    const std::string trimmed = PlainTrim(text);
    Check(Trim(text) == trimmed);
    Check(TrimView(text) == trimmed);
    Check(TrimmedEquals(text, trimmed));
    Check(TrimmedEquals(text, delimiter) == (trimmed == delimiter));

    const std::size_t n = size == 0 ? 0 : data[0];
    Check(Left(text, n) == text.substr(0, std::min(n, text.size())));
    Check(Left(text, std::string::npos) == text);

    std::string replaced = text;
    ReplaceAll(replaced, delimiter, replacement);
    Check(replaced == PlainReplace(text, delimiter, replacement));
    return 0;
}
