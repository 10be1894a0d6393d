/*
 * Sorts a number into a verdict and, where its digits are read, gives its new text. Typed text is
 * cut to the capacity and read whatever else it holds beside a digit, while a stored value must
 * first pass a check of its shape; both then meet in DecideDigits. DecideDisplay instead judges a
 * reading already made, by comparing its digits before and after renumbering.
 */
#include "decision.h"

#include <algorithm>
#include <array>

#include "newnumber.h"

namespace renumber {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool IsNumberCharacter(char c) {
    switch (c) {
        case ' ': case '.': case '-': case '(': case ')': case '/': case '+': return true;
        default: return IsDigit(c);
    }
}

constexpr unsigned kDigit = 1;
constexpr unsigned kOther = 2;
// Separators map to 0, so they set neither flag: a value of separators alone has no digit and
// nothing foreign to a number.
constexpr std::array<unsigned char, 256> kShapeOf = [] {
    std::array<unsigned char, 256> shapes{};
    for (unsigned byte = 0; byte < shapes.size(); ++byte) {
        const auto c = static_cast<char>(byte);
        shapes[byte] = static_cast<unsigned char>(IsDigit(c) ? kDigit : IsNumberCharacter(c) ? 0 : kOther);
    }
    return shapes;
}();

// A second 0 is refused because 00 begins an international number.
bool IsNational(const NumberText& digits) {
    return digits.Length() == 10 && digits[0] == '0' && digits[1] != '0';
}

// Only a French number of today's plan has a certain new form.
Verdict VerdictOn(const NewNumber& number) {
    if (number.kind == NumberKind::nkNational) return number.renumbered ? Verdict::vdConverted : Verdict::vdCurrent;
    if (number.kind == NumberKind::nkUnrecognised) return Verdict::vdUnrecognised;
    // Comes after the national and unrecognised cases, so the old access makes only the remaining
    // kinds uncertain.
    if (number.oldAccess) return Verdict::vdUncertain;
    if (number.kind == NumberKind::nkInternational) return Verdict::vdForeign;
    return Verdict::vdNoNewForm;
}

// The typed text, which holds a digit among its first 23 characters.
Decision DecideDigits(std::string_view kept, const Conversion& conversion) {
    const NewNumber number = ReadNewNumber(kept, conversion.origin);
    return {VerdictOn(number), FormatNewNumber(number, conversion.form)};
}

}  // namespace

void StoredShape::Add(std::string_view bytes) {
    // One look-up a byte: values are checked by the million.
    unsigned found = 0;
    for (char c : bytes) found |= kShapeOf[static_cast<unsigned char>(c)];
    // The flags are set and not cleared, so pieces added one after another give the same shape as
    // the whole value.
    digit = digit || (found & kDigit) != 0;
    other = other || (found & kOther) != 0;
}

Decision DecideNumber(std::string_view typed, const Conversion& conversion) {
    const std::string_view kept = typed.substr(0, kNumberTextCapacity);
    if (std::none_of(kept.begin(), kept.end(), IsDigit)) return {Verdict::vdNoNumber, {}};
    return DecideDigits(kept, conversion);
}

// Expects a value already known not to be a number text, as digits and separators alone give
// vdTooLong whatever their length. Twenty-four digits give vdTooLong, and with a letter among them
// vdNotANumber.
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
    // Its shape is a number's: no more than 23 characters, a digit among them.
    return DecideDigits(value, conversion);
}

Verdict DecideDisplay(const Display& display) {
    if (display.digits.Empty()) return Verdict::vdNoNumber;
    // Tested before the digits are compared, so that a shown message is not taken for a
    // conversion.
    if (display.shown == kUnrecognisedMessage) return Verdict::vdUnrecognised;
    if (!(display.renumbered == display.digits)) return Verdict::vdConverted;
    return IsNational(display.digits) ? Verdict::vdCurrent : Verdict::vdNoNewForm;
}

}  // namespace renumber
