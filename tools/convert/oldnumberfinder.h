#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace convert {

struct Found {
    std::size_t begin;
    std::size_t end;
};

// The next number of the old plan in running text, from the given place on,
// in the shapes of the time: four pairs joined by one separator (space, '.'
// or '-'), alone or after (1), 16, 16 1, +33, +33 1 or 19 33. A shape is
// taken only as a whole word: touching a letter, a '/' or a '_', or joined
// to more digits by a separator, it is a date, an amount, a reference or a
// longer run and stays. An open edge is the cut of a longer line: a number
// that touches it is not taken.
std::optional<Found> FindOldNumber(std::string_view text, std::size_t from, bool openStart,
                                   bool openEnd);

}  // namespace convert
