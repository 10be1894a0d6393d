#include "pipeline.h"

#include "extractdigits.h"
#include "groupnumber.h"
#include "renumbernumber.h"

namespace renumber {

ShortText ConvertForDisplay(std::string_view typed, std::uint8_t origin) {
    const NumberText digits = ExtractDigits(NumberText(typed));
    const NumberText shown = GroupNumber(RenumberNumber(digits, origin), ' ');
    if (shown.View().substr(0, 2) == "99") return kUnrecognisedMessage;
    return shown;
}

}  // namespace renumber
