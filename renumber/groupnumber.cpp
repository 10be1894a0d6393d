#include "groupnumber.h"

#include <array>

#include "trimboth.h"

namespace renumber {

NumberText GroupNumber(const NumberText& text, char separator) {
    if (text.Length() <= 5) return text;
    const bool international = text.StartsWith("00") || text.StartsWith("33");
    const std::string_view rest = TrimBoth(text.View().substr(international ? 2 : 0));
    const std::size_t length = rest.size();
    const std::size_t separators = length == 0 ? 0 : (length - 1) / 2;
    const std::size_t prefixLength = international ? 3 : 0;
    // Grouping past the capacity would drop digits; show them ungrouped.
    if (prefixLength + length + separators > NumberText::capacity) return text;
    // Pairs counted from the right, as reversing, pairing from the left and
    // reversing back would give; built in one pass in a buffer the check above
    // keeps within bounds.
    std::array<char, NumberText::capacity> grouped;
    std::size_t count = 0;
    if (international) {
        grouped = {text.At(1), text.At(2), separator};
        count = prefixLength;
    }
    std::size_t i = length % 2;  // an odd count leaves one character on the left
    if (i == 1) grouped[count++] = rest[0];
    for (; i < length; i += 2) {
        if (i > 0) grouped[count++] = separator;
        grouped[count++] = rest[i];
        grouped[count++] = rest[i + 1];
    }
    return NumberText(std::string_view(grouped.data(), count));
}

}  // namespace renumber
