/*
 * Chains digit extraction, renumbering and grouping in pairs, then replaces a result that still
 * begins with 99 by the message for unrecognised numbers.
 */
#include "pipeline.h"

#include "extractdigits.h"
#include "groupnumber.h"
#include "renumbernumber.h"

namespace renumber {

ShortText ConvertForDisplay(std::string_view typed, std::uint8_t origin) {
    const NumberText digits = ExtractDigits(typed);
    ShortText shown = GroupNumber<ShortText::capacity>(RenumberNumber(digits, origin), ' ');
    if (shown.Length() >= 2 && shown[0] == '9' && shown[1] == '9') shown = ShortText(kUnrecognisedMessage);
    return shown;
}

}  // namespace renumber
