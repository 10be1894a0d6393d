/*
 * Judges a number by writing it in the wanted form and comparing the result with what was there;
 * stored values must pass stricter tests before DecideNumber sees them.
 */
#include "decision.h"

#include <algorithm>

#include "renumber/newnumber.h"
#include "renumber/shortstring.h"

namespace convert {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNumberCharacter(char c) {
    return IsDigit(c) || std::string_view(" .-()/+").find(c) != std::string_view::npos;
}

}  // namespace

Decision DecideNumber(std::string_view typed, const Conversion& conversion) {
    const std::string_view kept = typed.substr(0, renumber::kNumberTextCapacity);
    if (std::none_of(kept.begin(), kept.end(), IsDigit)) return {Decision::vdNoNumber, {}};
    const renumber::NewNumber number = renumber::ReadNewNumber(kept, conversion.origin);
    const renumber::FormattedNumber text = renumber::FormatNewNumber(number, conversion.form);
    if (text.Empty()) {
        const bool unrecognised = number.kind == renumber::NumberKind::nkUnrecognised;
        return {Decision::vdLeave, {}, unrecognised ? Reason::rsUnrecognised : Reason::rsNoNewForm};
    }
    // Compared with the whole of typed, so anything beyond the characters read makes it a rewrite.
    return {text == typed ? Decision::vdKeep : Decision::vdRewrite, text};
}

Decision DecideStoredNumber(std::string_view value, const Conversion& conversion) {
    // The order picks the reason: "n/a" holds no digit and goes unmentioned, "poste 12" is
    // rsNotANumber, and 24 digits are rsTooLong.
    if (std::none_of(value.begin(), value.end(), IsDigit)) return {Decision::vdNoNumber, {}};
    if (!std::all_of(value.begin(), value.end(), IsNumberCharacter))
        return {Decision::vdLeave, {}, Reason::rsNotANumber};
    if (value.size() > renumber::kNumberTextCapacity) return {Decision::vdLeave, {}, Reason::rsTooLong};
    return DecideNumber(value, conversion);
}

}  // namespace convert
