#include "runtime/DataFile.h"

#include "runtime/FactsFile.h"
#include "runtime/FileRead.h"
#include "runtime/FileWrite.h"
#include "runtime/StringUtil.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

const std::string kFieldSeparator = "$$";
const std::string kFactTag = "QvFact";

bool IsExternalSourceTag(const std::string& field) {
    static const std::array<std::string, 4> tags = {"QvDB", "QvFTP", "QvCOM", "QvSOC"};
    const std::string tag = Trim(field);
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

} // namespace

FactTable ReadDataRows(std::istream& in) {
    FactTable rows;
    std::string line;
    while (ReadTextLine(in, line)) {
        std::vector<std::string> fields = Split(line, kFieldSeparator);
        if (fields.front() != kFactTag) {
            continue;
        }
        std::vector<std::string_view> rowFields(fields.begin() + 1, fields.end());
        rows.push_back(FileFactRow(rowFields));
    }
    return rows;
}

FactTable ReadDataFile(const std::string& path) {
    std::optional<std::string> content = ReadRegularFile(path);
    if (!content) {
        return {};
    }
    std::istringstream in(std::move(*content));
    return ReadDataRows(in);
}

std::size_t ScanExternalSources(const std::string& path) {
    std::istringstream in(ReadRegularFile(path).value_or(std::string()));
    std::size_t count = 0;
    std::string line;
    while (ReadTextLine(in, line)) {
        if (IsExternalSourceTag(Split(line, kFieldSeparator).front())) {
            ++count;
        }
    }
    return count;
}

std::string DataFileText(const FactTable& rows) {
    std::string text;
    for (const FactRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            text += i == 0 ? kFactTag + kFieldSeparator : kFieldSeparator;
            text += row[i];
        }
        text += '\n';
    }
    return text;
}

bool AppendDataFile(const std::string& path, const FactTable& rows) {
    return AppendFileText(path, DataFileText(rows));
}
