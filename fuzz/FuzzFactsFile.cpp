// Feeds arbitrary bytes to the facts-file reader, the writer and the merge, and checks what
// every user of the rows relies on.

#include "runtime/FactsFile.h"
#include "runtime/Values.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const FactTable rows = ReadFactRows(in);
    for (const FactRow& row : rows) {
        Check(row.size() >= 5 && row.back() == kFromFactFile);
        for (const std::string& field : row) {
            Check(field.find('\n') == std::string::npos);
        }
    }

    // Written back and read again, every row comes back once more with the source appended.
    std::istringstream written(FactsFileText(rows));
    const FactTable again = ReadFactRows(written);
    Check(again.size() == rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        FactRow expected = rows[i];
        expected.push_back(kFromFactFile);
        Check(again[i] == expected);
    }

    // Every old row shares name and cluster with a new one, so only the unrelated row stays,
    // followed by the new rows in their order.
    FactTable table = rows;
    table.push_back({"unrelated", "", "", "elsewhere"});
    MergeFactRows(table, again);
    Check(table.size() == again.size() + 1 || table.size() == again.size());
    Check(std::equal(again.begin(), again.end(),
                     table.end() - static_cast<std::ptrdiff_t>(again.size())));
    return 0;
}
