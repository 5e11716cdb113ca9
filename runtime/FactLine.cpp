#include "runtime/FactLine.h"

#include "runtime/StringUtil.h"

bool ReadFactLineFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    if (IsBlankFactLine(line)) {
        return false;
    }
    // One plain walk: a fact line's fields are a few characters each, shorter than a library
    // search takes to start.
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '$') {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    if (fields.size() < kFactLineFields) {
        fields.resize(kFactLineFields);
    }
    return true;
}
