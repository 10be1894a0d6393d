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
// conversion's form. Only a French number of today's plan is written: any
// other is left, as foreign when written so, as unrecognised when it came
// from the old plan.
Decision DecideNumber(std::string_view typed, const Conversion& conversion);

// The same for a number stored in a file, which must be made of digits and
// separators only and hold no more than the 23 characters of a number text,
// or stays as it is.
Decision DecideStoredNumber(std::string_view value, const Conversion& conversion);

// What a stored value is made of, gathered piece by piece for one too long to
// hold whole.
struct StoredShape {
    bool digit = false;  // holds a digit
    bool other = false;  // holds a character that is neither digit nor separator
    void Add(std::string_view bytes);
};

// The decision on a stored value that is no number text by its shape alone:
// longer than a number text, or holding other characters, or no digit.
Decision DecideByShape(const StoredShape& shape);

}  // namespace convert
