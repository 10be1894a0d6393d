#include "extractdigits.h"

#include <array>

#include "trimboth.h"

namespace renumber {

NumberText ExtractDigits(const NumberText& text) {
    // Gathered in a local buffer without a branch per byte: typed numbers mix
    // digits and separators unpredictably. Each byte is written at the next
    // free place and kept only if it is a digit; count never passes the byte
    // being read, so the buffer of the text's capacity suffices.
    std::array<char, NumberText::capacity> digits;
    std::size_t count = 0;
    for (char c : text.View()) {
        digits[count] = c;
        count += static_cast<unsigned char>(c - '0') <= 9;
    }
    return NumberText(TrimBoth(std::string_view(digits.data(), count)));
}

}  // namespace renumber
