#include "groupnumber.h"

#include <algorithm>

#include "trimboth.h"

namespace renumber {

NumberText ReverseText(const NumberText& text) {
    const NumberText trimmed = TrimBoth(text);
    NumberText reversed;
    for (std::size_t i = trimmed.Length(); i > 0; --i) reversed.Append(trimmed[i - 1]);
    return reversed;
}

NumberText GroupNumber(const NumberText& text, char separator) {
    if (text.Length() <= 5) return text;
    NumberText prefix;
    NumberText rest = text;
    if (text.StartsWith("00") || text.StartsWith("33")) {
        prefix = text.Copy(1, 2).Append(separator);
        rest = text.From(3);
    }
    const NumberText reversed = ReverseText(rest);
    const std::size_t length = reversed.Length();
    const std::size_t separators = length == 0 ? 0 : (length - 1) / 2;
    // Grouping past the capacity would drop digits; show them ungrouped.
    if (prefix.Length() + length + separators > NumberText::capacity) return text;
    NumberText grouped;
    for (std::size_t i = 1; i <= length; ++i) {
        grouped.Append(reversed.At(i));
        if (i % 2 == 0 && i != length) grouped.Append(separator);
    }
    return prefix + ReverseText(grouped);
}

}  // namespace renumber
