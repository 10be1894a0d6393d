#include "extractdigits.h"

#include "trimboth.h"

namespace renumber {

NumberText ExtractDigits(const NumberText& text) {
    NumberText digits;
    for (char c : text.View())
        if (c >= '0' && c <= '9') digits.Append(c);
    return TrimBoth(digits);
}

}  // namespace renumber
