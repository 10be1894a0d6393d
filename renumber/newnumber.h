#pragma once
#include <cstdint>
#include <string_view>

#include "shortstring.h"

namespace renumber {

enum class NumberKind : std::uint8_t {
    nkNone,          // no number of the 10-digit plan nor an international one
    nkUnrecognised,  // a number of the old plan whose zone has no new prefix
    nkNational,      // ten digits, the first 0 and the second not
    nkInternational, // digits after the international prefix, country code first
};

struct NewNumber {
    NumberKind kind = NumberKind::nkNone;
    NumberText digits;
    // Read after the old international access 19, which an old number read
    // amiss gives too: "(1) 91 59 72 43" dials 19 1 59 72 43.
    bool oldAccess = false;
    // Its digits were renumbered from the old plan, rather than already of
    // today's: the old access counts as such.
    bool renumbered = false;
};

// What the typed text (Windows-1252 bytes, of which the first 23 count)
// dials since the change of plan, read for writing in a full form: an old
// number is renumbered with the origin; a number already in the 10-digit
// plan, or written with 33, +33, 0033, 19 33 or an overseas country code,
// keeps its digits. A '+' before the first digit stands for 00. An
// international number begins with an assigned country code and has the
// lengths of its code's numbers, within the 15 digits of E.164.
NewNumber ReadNewNumber(std::string_view typed, std::uint8_t origin);

}  // namespace renumber
