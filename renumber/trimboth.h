#pragma once
#include "shortstring.h"

namespace renumber {

// The text without the spaces (code 32 only) at both of its ends.
template <std::size_t Capacity>
constexpr ShortString<Capacity> TrimBoth(const ShortString<Capacity>& text) {
    std::string_view view = text.View();
    const std::size_t first = view.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = view.find_last_not_of(' ');
    return ShortString<Capacity>(view.substr(first, last - first + 1));
}

}  // namespace renumber
