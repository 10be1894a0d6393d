#pragma once
#include <cstdint>
#include <string_view>

#include "newnumber.h"
#include "shortstring.h"

namespace renumber {

enum class NumberForm : std::uint8_t {
    nfNational,       // 01 45 67 89 01; an international number keeps the display grouping
    nfE164,           // +33145678901
    nfInternational,  // +33 1 45 67 89 01, +590 590 12 34 56
    nfTel,            // tel:+33-1-45-67-89-01 (RFC 3966)
};

// Room for the longest form: "tel:" and an international number of 15 digits
// grouped in pairs.
using FormattedNumber = ShortString<32>;

// The number in the form; empty for a number of neither the 10-digit plan
// nor an international one.
FormattedNumber FormatNewNumber(const NewNumber& number, NumberForm form);

// The typed text (Windows-1252 bytes, of which the first 23 count) in the
// form, as ReadNewNumber reads it with the origin; empty when it has none.
FormattedNumber ConvertToForm(std::string_view typed, std::uint8_t origin, NumberForm form);

}  // namespace renumber
