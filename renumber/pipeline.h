#pragma once
#include <cstdint>
#include <string_view>

#include "shortstring.h"

namespace renumber {

// Shown in place of a number that has no zone prefix (Windows-1252 bytes).
constexpr std::string_view kUnrecognisedMessage = "Le num\xE9ro n'est pas reconnu !";

// The new-number box's text and what it was made from.
struct Display {
    NumberText digits;      // of the typed text
    NumberText renumbered;  // before grouping
    ShortText shown;
};

// What the new-number box shows for the typed text (Windows-1252 bytes, of
// which the first 23 count) and the origin: the digits renumbered and grouped
// in pairs, or kUnrecognisedMessage. The one place the conversion is chained.
Display ReadForDisplay(std::string_view typed, std::uint8_t origin);
ShortText ConvertForDisplay(std::string_view typed, std::uint8_t origin);

}  // namespace renumber
