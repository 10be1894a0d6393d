#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "origin.h"
#include "shortstring.h"

namespace renumber {

constexpr std::size_t kZoneRows = 81;

// The new two-digit prefix for the first two characters of key in the area
// named by origin: "99" when the table has no prefix there (also for an origin
// other than Ile-de-France and Province), the empty text when no row has that
// key (a key shorter than two characters included).
ShortString<2> LookupZonePrefix(const NumberText& key, std::uint8_t origin);

// Read access to the cells of row 1 to kZoneRows, for checking the table.
std::string_view ZoneKey(std::size_t row);
std::string_view ZoneProvince(std::size_t row);
std::string_view ZoneIleDeFrance(std::size_t row);

}  // namespace renumber
