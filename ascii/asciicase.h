#pragma once
#include <cstddef>
#include <string_view>

namespace ascii {

// Whether text[at] begins with the lower-case ASCII text, in either case.
inline bool SameWithoutCase(std::string_view text, std::size_t at, std::string_view lower) {
    if (at > text.size() || text.size() - at < lower.size()) return false;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const char c = text[at + i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower[i]) return false;
    }
    return true;
}

}  // namespace ascii
