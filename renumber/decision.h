#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "numberform.h"
#include "pipeline.h"
#include "shortstring.h"

namespace renumber {

// What one number is, and so what becomes of it.
enum class Verdict : std::uint8_t {
    vdNoNumber,      // holds no digit: nothing to say
    vdConverted,     // of the old plan, renumbered
    vdCurrent,       // already of today's plan
    vdForeign,       // a number abroad, under its own country code
    vdUnrecognised,  // of the old plan, but its zone has no new prefix
    vdNoNewForm,     // digits of neither plan: a short number, too few or too many digits
    vdTooLong,       // a stored value longer than the 23 characters of a number text
    vdNotANumber,    // a stored value holding more than digits and separators
    vdUncertain,     // read after the old access 19, which an old number written amiss gives too
};

// The form numbers are written in, and the origin of plain 8-digit ones.
struct Conversion {
    NumberForm form;
    std::uint8_t origin;
};

// The number in the conversion's form wherever its digits read as a number
// of today: a French one, converted or current, a foreign one, uncertain or
// not; empty otherwise.
struct Decision {
    Verdict verdict;
    FormattedNumber text;
};

// The typed text (Windows-1252 bytes, of which the first 23 count). Any
// number but a French one read after the old access 19 is uncertain, since
// an old number written amiss gives one: "(1) 91 59 72 43" dials 19 1 59 72 43.
Decision DecideNumber(std::string_view typed, const Conversion& conversion);

// The same for a number stored in a file, which must be made of digits and
// separators only and hold no more than the 23 characters of a number text.
Decision DecideStoredNumber(std::string_view value, const Conversion& conversion);

// What a stored value is made of, gathered piece by piece for one too long to
// hold whole.
struct StoredShape {
    bool digit = false;  // holds a digit
    bool other = false;  // holds a character that is neither digit nor separator
    void Add(std::string_view bytes);
};

// The verdict on a stored value that is no number text by its shape alone:
// longer than a number text, or holding other characters, or no digit.
Verdict DecideByShape(const StoredShape& shape);
// That verdict for a value held whole, or none when its shape is a number's.
std::optional<Verdict> LeftByShape(std::string_view value);

// The verdict on what the new-number box shows: the window's reading, which
// knows no '+' nor the 00 of today.
Verdict DecideDisplay(const Display& display);

}  // namespace renumber
