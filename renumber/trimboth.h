#pragma once
#include <string_view>

namespace renumber {

// The text without the spaces (code 32 only) at both of its ends.
constexpr std::string_view TrimBoth(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace renumber
