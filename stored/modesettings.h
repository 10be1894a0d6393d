#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "ternavel/ternavel.h"

namespace convert {

enum class InputMode : std::uint8_t { imLines, imVcard, imCsv, imText };

// How one input is read and its numbers written.
struct ModeSettings {
    InputMode mode = InputMode::imLines;
    // No form: the text the window shows, in the lines mode only.
    std::optional<ternavel_form> form;
    std::uint8_t origin = TERNAVEL_PROVINCE;
    std::string column;   // CSV: a header, or a number from 1
    char delimiter = 0;   // CSV: 0 to detect ',' or ';'
};

enum class Outcome : std::uint8_t {
    ocConverted,       // read to its end
    ocUnreadable,      // a read failed: LineReader::Error()
    ocBadEncoding,     // its encoding cannot be read: LineReader::Fault()
    ocNoSuchColumn,    // the CSV header lacks the column; the rest is copied as it is
    ocColumnPastEnd,   // no CSV record has the column of that number; all is copied as it is
    ocCancelled,       // the observer stopped it: the output holds what came before
};

}  // namespace convert
