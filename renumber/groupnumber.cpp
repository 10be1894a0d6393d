#include "groupnumber.h"

#include <cstring>

#include "trimboth.h"

namespace renumber {

template <std::size_t Capacity>
ShortString<Capacity> GroupNumber(const NumberText& text, char separator) {
    if (text.Length() <= 5) return text;
    const bool international = text.StartsWith("00") || text.StartsWith("33");
    const std::size_t prefixLength = international ? 3 : 0;
    // The pairing leaves out the prefix and the spaces at both ends.
    const std::string_view rest = TrimBoth(text.View().substr(international ? 2 : 0));
    const std::size_t count = rest.size();
    const std::size_t separators = count == 0 ? 0 : (count - 1) / 2;
    const std::size_t length = prefixLength + count + separators;
    // Grouping past the capacity would drop digits; show them ungrouped.
    if (length > NumberText::capacity) return text;
    // Pairs counted from the right, as reversing, pairing from the left and
    // reversing back would give; written in one pass, in place.
    return ShortString<Capacity>::Written(length, [&](char* out) {
        out[0] = text[0];
        out[1] = text[1];
        out[2] = separator;
        out += prefixLength;
        const char* next = rest.data();
        const char* const end = next + count;
        // An odd count leaves one character on the left.
        const bool odd = count % 2 == 1;
        if (odd) *out++ = *next++;
        for (bool leftmost = !odd; next != end; next += 2, out += 2, leftmost = false) {
            if (!leftmost) *out++ = separator;
            std::memcpy(out, next, 2);
        }
    });
}

template NumberText GroupNumber(const NumberText&, char);
template ShortText GroupNumber(const NumberText&, char);

}  // namespace renumber
