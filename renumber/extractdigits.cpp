#include "extractdigits.h"

#include <array>

#include "trimboth.h"

namespace renumber {

NumberText ExtractDigits(const NumberText& text) {
    // Gathered in a local buffer: appending byte by byte to the text itself
    // makes every store reload its length.
    std::array<char, NumberText::capacity> digits;
    std::size_t count = 0;
    for (char c : text.View())
        if (c >= '0' && c <= '9') digits[count++] = c;
    return TrimBoth(NumberText(std::string_view(digits.data(), count)));
}

}  // namespace renumber
