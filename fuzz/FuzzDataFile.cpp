// Feeds arbitrary bytes to the project data-file reader, from a file as the program reads it
// and from a stream, and compares the rows row for row with a plain reader written from the
// format; then writes them and reads them back: the same fields, with the source once more.

#include "FuzzInput.h"
#include "PlainText.h"
#include "runtime/DataFile.h"
#include "runtime/Values.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

FactTable ReadText(const std::string& text) {
    std::istringstream in(text);
    return ReadDataRows(in);
}

// The rows of the text the plain way: of each line whose first "$$"-field is exactly "QvFact",
// the further fields, padded with empty ones to four, then the source.
FactTable PlainRows(const std::string& text) {
    FactTable rows;
    for (const std::string& line : PlainLines(text)) {
        std::vector<std::string> fields = PlainSplit(line, "$$");
        if (fields[0] != "QvFact") {
            continue;
        }
        fields.erase(fields.begin());
        fields.resize(std::max<std::size_t>(fields.size(), 4));
        fields.emplace_back(kFromFactFile);
        rows.emplace_back(fields.begin(), fields.end());
    }
    return rows;
}

// A field ending in "$" runs into the "$$" after it ("a$" then "b" is written "a$$$b" and
// read as "a" and "$b"): such rows cannot come back field for field.
bool EndsInDollar(std::string_view field) {
    return !field.empty() && field.back() == '$';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const TempFolder folder;
    const FactTable rows = ReadDataFile(folder.Write("Kelvaroth.dat", text));
    Check(rows == PlainRows(text));
    Check(ReadText(text) == rows);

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
