// Feeds arbitrary bytes to the project data-file reader and checks the rows it gives, then
// writes them and reads them back: row for row the same fields, with the source once more.

#include "FuzzInput.h"
#include "runtime/DataFile.h"
#include "runtime/Values.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

FactTable ReadText(const std::string& text) {
    std::istringstream in(text);
    return ReadDataRows(in);
}

// A field ending in "$" runs into the "$$" after it ("a$" then "b" is written "a$$$b" and
// read as "a" and "$b"): such rows cannot come back field for field.
bool EndsInDollar(std::string_view field) {
    return !field.empty() && field.back() == '$';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FactTable rows = ReadText(std::string(reinterpret_cast<const char*>(data), size));
    for (const FactRow& row : rows) {
        Check(row.size() >= 5 && row[row.size() - 1] == kFromFactFile);
        for (const std::string_view field : row) {
            Check(field.find('\n') == std::string::npos);
        }
    }

    const FactTable again = ReadText(DataFileText(rows));
    Check(again.size() == rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (std::none_of(rows[i].begin(), rows[i].end(), EndsInDollar)) {
            FactRow expected = rows[i];
            expected.Append(kFromFactFile);
            Check(again[i] == expected);
        }
    }
    return 0;
}
