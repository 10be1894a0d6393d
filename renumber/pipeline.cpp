/*
 * Chains the conversion for display: digits are extracted, renumbered with the origin, then
 * grouped, each step working on the result of the one before.
 */
#include "pipeline.h"

#include "extractdigits.h"
#include "groupnumber.h"
#include "renumbernumber.h"

namespace renumber {

Display ReadForDisplay(std::string_view typed, std::uint8_t origin) {
    Display display;
    display.digits = ExtractDigits(typed);
    display.renumbered = RenumberNumber(display.digits, origin);
    display.shown = GroupNumber<ShortText::capacity>(display.renumbered, ' ');
    // A leading 99 marks an unrecognised number; only shown is replaced, so renumbered still holds
    // the 99.
    if (display.shown.Length() >= 2 && display.shown[0] == '9' && display.shown[1] == '9')
        display.shown = ShortText(kUnrecognisedMessage);
    return display;
}

ShortText ConvertForDisplay(std::string_view typed, std::uint8_t origin) { return ReadForDisplay(typed, origin).shown; }

}  // namespace renumber
