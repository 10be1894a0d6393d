#pragma once
#include <cstdint>

namespace renumber {

// Where a plain 8-digit number lies: the item index of the origin choice.
constexpr std::uint8_t kIleDeFrance = 0;
constexpr std::uint8_t kProvince = 1;

}  // namespace renumber
