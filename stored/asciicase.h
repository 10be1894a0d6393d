#pragma once
#include <algorithm>
#include <string_view>

namespace convert {

// Whether text begins with the lower-case ASCII prefix, in either case.
inline bool StartsWithoutCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

}  // namespace convert
