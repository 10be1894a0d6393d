/*
 * Decides whether a number text is kept, rewritten or left, and gives the reason when it is left.
 * A stored value is first summed up as a StoredShape: one that is too long, has no digit or holds
 * other characters is decided by that shape alone. The rest take the same path as typed text,
 * which is read as a number, formatted and compared with what was there. No state is kept between
 * calls.
 */
#include "decision.h"

#include <algorithm>

#include "renumber/newnumber.h"
#include "renumber/shortstring.h"

namespace convert {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNumberCharacter(char c) {
    switch (c) {
        case ' ': case '.': case '-': case '(': case ')': case '/': case '+': return true;
        default: return IsDigit(c);
    }
}

// Only a French number of today's plan is written anew; anything else keeps
// its bytes, for no reading of it is certain.
Reason WhyLeft(const renumber::NewNumber& number) {
    // oldAccess is tested before the foreign kind, so a number that has both is reported as
    // rsUnrecognised.
    if (number.kind == renumber::NumberKind::nkUnrecognised || number.oldAccess) return Reason::rsUnrecognised;
    if (number.kind == renumber::NumberKind::nkInternational) return Reason::rsForeign;
    return Reason::rsNoNewForm;
}

}  // namespace

void StoredShape::Add(std::string_view bytes) {
    bool digits = false;
    bool others = false;
    for (char c : bytes) {
        digits |= IsDigit(c);
        others |= !IsNumberCharacter(c);
    }
    digit = digit || digits;
    other = other || others;
}

Decision DecideNumber(std::string_view typed, const Conversion& conversion) {
    const std::string_view kept = typed.substr(0, renumber::kNumberTextCapacity);
    if (std::none_of(kept.begin(), kept.end(), IsDigit)) return {Decision::vdNoNumber, {}};
    const renumber::NewNumber number = renumber::ReadNewNumber(kept, conversion.origin);
    if (number.kind != renumber::NumberKind::nkNational) return {Decision::vdLeave, {}, WhyLeft(number)};
    const renumber::FormattedNumber text = renumber::FormatNewNumber(number, conversion.form);
    // The comparison is with the whole of typed, not with the clipped part, so bytes beyond the
    // capacity make it a rewrite.
    return {text == typed ? Decision::vdKeep : Decision::vdRewrite, text};
}

Decision DecideByShape(const StoredShape& shape) {
    if (!shape.digit) return {Decision::vdNoNumber, {}};
    // Other characters outweigh length: 30 digits give rsTooLong, but 30 digits and an 'x' give
    // rsNotANumber.
    return {Decision::vdLeave, {}, shape.other ? Reason::rsNotANumber : Reason::rsTooLong};
}

Decision DecideStoredNumber(std::string_view value, const Conversion& conversion) {
    StoredShape shape;
    shape.Add(value);
    if (value.size() > renumber::kNumberTextCapacity || !shape.digit || shape.other)
        return DecideByShape(shape);
    return DecideNumber(value, conversion);
}

}  // namespace convert
