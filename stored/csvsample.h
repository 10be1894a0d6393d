#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace convert {

// The first records of a CSV text (UTF-8, LF or CRLF lines), split at the
// delimiter outside quotes as RFC 4180 has it, each cell without its quotes.
// A record that the text's end cuts is left out unless complete.
using CsvRecord = std::vector<std::string>;
std::vector<CsvRecord> SplitCsvRecords(std::string_view text, char delimiter, bool complete);

}  // namespace convert
