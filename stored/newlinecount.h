#pragma once
#include <cstddef>
#include <string_view>

namespace convert {

// How many '\n' the bytes hold, at the speed of a byte-wide vector count:
// std::count widens every byte to a count of its own.
std::size_t CountNewlines(std::string_view bytes);

}  // namespace convert
