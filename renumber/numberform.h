#pragma once
#include <cstdint>
#include <string_view>

#include "newnumber.h"
#include "shortstring.h"

namespace renumber {

enum class NumberForm : std::uint8_t {
    nfNational,       // 01 45 67 89 01; abroad, 00 and the international grouping: 00 49 301234567
    nfE164,           // +33145678901
    nfInternational,  // +33 1 45 67 89 01, +590 590 12 34 56, +1 418 656 9254, +49 301234567
    nfTel,            // tel:+33-1-45-67-89-01 (RFC 3966)
};

// Every form fits in a number text, so that read again it gives itself: the
// longest have 21 characters, tel:+33-1-45-67-89-01 among them.
using FormattedNumber = NumberText;

// The number in the form: after its country code, the national significant
// number is grouped as its code's convention has it, or in one block where
// none is known. Empty for a number of neither the 10-digit plan nor an
// international one.
FormattedNumber FormatNewNumber(const NewNumber& number, NumberForm form);

// The typed text (Windows-1252 bytes, of which the first 23 count) in the
// form, as ReadNewNumber reads it with the origin; empty when it has none.
FormattedNumber ConvertToForm(std::string_view typed, std::uint8_t origin, NumberForm form);

}  // namespace renumber
