#include "decision.h"

#include <algorithm>

#include "newnumber.h"

namespace renumber {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNumberCharacter(char c) {
    switch (c) {
        case ' ': case '.': case '-': case '(': case ')': case '/': case '+': return true;
        default: return IsDigit(c);
    }
}

bool IsNational(const NumberText& digits) {
    return digits.Length() == 10 && digits[0] == '0' && digits[1] != '0';
}

// Only a French number of today's plan has a certain new form.
Verdict VerdictOn(const NewNumber& number) {
    if (number.kind == NumberKind::nkNational) return number.renumbered ? Verdict::vdConverted : Verdict::vdCurrent;
    if (number.kind == NumberKind::nkUnrecognised) return Verdict::vdUnrecognised;
    if (number.oldAccess) return Verdict::vdUncertain;
    if (number.kind == NumberKind::nkInternational) return Verdict::vdForeign;
    return Verdict::vdNoNewForm;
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
    const std::string_view kept = typed.substr(0, kNumberTextCapacity);
    if (std::none_of(kept.begin(), kept.end(), IsDigit)) return {Verdict::vdNoNumber, {}};
    const NewNumber number = ReadNewNumber(kept, conversion.origin);
    return {VerdictOn(number), FormatNewNumber(number, conversion.form)};
}

Verdict DecideByShape(const StoredShape& shape) {
    if (!shape.digit) return Verdict::vdNoNumber;
    return shape.other ? Verdict::vdNotANumber : Verdict::vdTooLong;
}

std::optional<Verdict> LeftByShape(std::string_view value) {
    StoredShape shape;
    shape.Add(value);
    if (value.size() > kNumberTextCapacity || !shape.digit || shape.other) return DecideByShape(shape);
    return std::nullopt;
}

Decision DecideStoredNumber(std::string_view value, const Conversion& conversion) {
    if (const std::optional<Verdict> left = LeftByShape(value)) return {*left, {}};
    return DecideNumber(value, conversion);
}

Verdict DecideDisplay(const Display& display) {
    if (display.digits.Empty()) return Verdict::vdNoNumber;
    if (display.shown == kUnrecognisedMessage) return Verdict::vdUnrecognised;
    if (!(display.renumbered == display.digits)) return Verdict::vdConverted;
    return IsNational(display.digits) ? Verdict::vdCurrent : Verdict::vdNoNewForm;
}

}  // namespace renumber
