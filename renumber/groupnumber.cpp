#include "groupnumber.h"

#include <cstring>

namespace renumber {

template <std::size_t Capacity>
ShortString<Capacity> GroupNumber(const NumberText& text, char separator) {
    const char* const begin = text.View().data();
    const std::size_t size = text.Length();
    if (size <= 5) return text;
    const bool international = (begin[0] == '0' && begin[1] == '0') || (begin[0] == '3' && begin[1] == '3');
    // The pairing leaves out the prefix and the spaces at both ends.
    const char* first = begin + (international ? 2 : 0);
    const char* end = begin + size;
    while (first != end && *first == ' ') ++first;
    while (end != first && end[-1] == ' ') --end;
    const std::size_t count = static_cast<std::size_t>(end - first);
    const std::size_t prefixLength = international ? 3 : 0;
    const std::size_t length = prefixLength + count + (count + 1) / 2 - (count > 0);
    // Grouping past the capacity would drop digits; show them ungrouped.
    if (length > NumberText::capacity) return text;
    // Pairs counted from the right, as reversing, pairing from the left and
    // reversing back would give; written in one pass, in place.
    return ShortString<Capacity>::Written(length, [&](char* out) {
        out[0] = begin[0];
        out[1] = begin[1];
        out[2] = separator;
        out += prefixLength;
        // An odd count leaves one character on the left.
        const bool odd = count % 2 == 1;
        if (odd) *out++ = *first++;
        for (bool leftmost = !odd; first != end; first += 2, out += 2, leftmost = false) {
            if (!leftmost) *out++ = separator;
            std::memcpy(out, first, 2);
        }
    });
}

template NumberText GroupNumber(const NumberText&, char);
template ShortText GroupNumber(const NumberText&, char);

}  // namespace renumber
