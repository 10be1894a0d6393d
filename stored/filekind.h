#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "modesettings.h"

namespace convert {

// A column of a CSV file: its header (or nothing, for a file without one)
// and how many of the first records hold a number there.
struct CsvColumn {
    std::string header;
    std::size_t numbers = 0;
};

// What a file holds, as its name and first bytes tell: a vCard address
// book, CSV or running text. The CSV reading (delimiter and columns) is
// found whatever the kind, for the user may choose CSV, but for a file
// whose content is a vCard's.
struct FileKind {
    InputMode mode = InputMode::imText;
    char delimiter = ',';
    bool headed = true;               // the first record names the columns
    std::vector<CsvColumn> columns;   // of the first record
    std::size_t column = 0;           // the one to convert: among those that hold numbers, a telephone's
                                      // by its header, else the one with the most
};

// From the file's name and its first bytes (start, the whole file when
// complete), in any encoding the converter reads.
FileKind DetectFileKind(std::string_view name, std::string_view start, bool complete);

// The CSV column setting of the column at index: its header, or its number
// from 1 when the file has no header or an earlier column the same one.
std::string ColumnSetting(const FileKind& kind, std::size_t index);

}  // namespace convert
