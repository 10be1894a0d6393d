// Any bytes typed, under both areas and one origin that is neither: the
// conversion must not crash, keep within the box, and neither create nor
// lose a digit between the renumbered number and the text shown.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "renumber/extractdigits.h"
#include "renumber/origin.h"
#include "renumber/pipeline.h"
#include "renumber/renumbernumber.h"

namespace {

using renumber::NumberText;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
}

NumberText DigitsOf(std::string_view text) {
    NumberText digits;
    for (char c : text) {
        Require((c >= '0' && c <= '9') || c == ' ', "shown text holds only digits and spaces");
        if (c != ' ') digits.Append(c);
    }
    return digits;
}

void Check(std::string_view typed, std::uint8_t origin) {
    const NumberText renumbered = renumber::RenumberNumber(
        renumber::ExtractDigits(NumberText(typed)), origin);
    Require(renumbered.Length() <= renumber::kNumberTextCapacity, "renumbered within 23");
    const renumber::ShortText shown = renumber::ConvertForDisplay(typed, origin);
    if (shown == renumber::kUnrecognisedMessage) return;
    Require(shown.Length() <= renumber::kNumberTextCapacity, "shown within 23");
    Require(DigitsOf(shown.View()) == renumbered, "shown digits are the renumbered digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const auto odd = static_cast<std::uint8_t>(2 + (size > 0 ? data[0] % 254 : 0));
    for (std::uint8_t origin : {renumber::kIleDeFrance, renumber::kProvince, odd})
        Check(typed, origin);
    return 0;
}
