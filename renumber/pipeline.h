#pragma once
#include <cstdint>
#include <string_view>

#include "shortstring.h"

namespace renumber {

// Shown in place of a number that has no zone prefix (Windows-1252 bytes).
constexpr std::string_view kUnrecognisedMessage = "Le num\xE9ro n'est pas reconnu !";

// What the new-number box shows for the typed text (Windows-1252 bytes, of
// which the first 23 count) and the origin: the digits renumbered and grouped
// in pairs, or kUnrecognisedMessage. The one place the conversion is chained.
ShortText ConvertForDisplay(std::string_view typed, std::uint8_t origin);

}  // namespace renumber
