#pragma once
#include <string_view>

namespace renumber {

// The text without the spaces (code 32 only) at both of its ends.
constexpr std::string_view TrimBoth(std::string_view text) {
    const char* first = text.data();
    const char* end = first + text.size();
    while (first != end && *first == ' ') ++first;
    while (end != first && end[-1] == ' ') --end;
    return {first, static_cast<std::size_t>(end - first)};
}

}  // namespace renumber
