#pragma once
#include <cstdint>
#include <string_view>

#include "observer.h"
#include "renumber/numberform.h"

namespace convert {

// The form numbers are written in, and the origin of plain 8-digit ones.
struct Conversion {
    renumber::NumberForm form;
    std::uint8_t origin;
};

// What becomes of one number.
struct Decision {
    enum Verdict : std::uint8_t {
        vdNoNumber,  // holds no digit: nothing to say
        vdKeep,      // already written in the form
        vdRewrite,   // to be written as text
        vdLeave,     // to stay as it stands, for the reason why
    };
    Verdict verdict;
    renumber::FormattedNumber text;
    Reason why = Reason::rsNoNewForm;
};

// The typed text (Windows-1252 bytes, of which the first 23 count) in the
// conversion's form.
Decision DecideNumber(std::string_view typed, const Conversion& conversion);

// The same for a number stored in a file, which must be made of digits and
// separators only and hold no more than the 23 characters of a number text,
// or stays as it is.
Decision DecideStoredNumber(std::string_view value, const Conversion& conversion);

}  // namespace convert
