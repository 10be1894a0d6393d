#pragma once
#include <cstddef>
#include <string_view>

namespace renumber {

// How the national significant number that follows a country code is written,
// where the code's convention is known.
struct NationalGrouping {
    bool known;              // the code's lengths and groups are known
    std::string_view sizes;  // of the groups from the left, "12222"; empty when no number of the code has the length
};

// The grouping of a national significant number of length digits after code.
NationalGrouping GroupingFor(std::string_view code, std::size_t length);

}  // namespace renumber
