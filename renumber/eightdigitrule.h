#pragma once
#include <cstdint>
#include <string_view>

#include "rewrite.h"

namespace renumber {

// What becomes of a number of eight characters in the area named by origin:
// its zone prefix in front, or the last exception row that applies to its
// head.
Rewrite EightDigitRule(std::string_view s, std::uint8_t origin);

}  // namespace renumber
