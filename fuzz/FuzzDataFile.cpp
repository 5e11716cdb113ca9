// Feeds arbitrary bytes to the project data-file reader and checks the rows it gives.

#include "runtime/DataFile.h"
#include "runtime/Values.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const FactTable rows = ReadDataRows(in);
    for (const FactRow& row : rows) {
        if (row.size() < 5 || row.back() != kFromFactFile) {
            std::abort();
        }
    }
    (void)DataFileText(rows);
    return 0;
}
