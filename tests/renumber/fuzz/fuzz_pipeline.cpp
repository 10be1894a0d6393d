// Any bytes typed, under both areas and one origin that is neither: the box
// shows the message exactly when the grouped number begins with "99", and
// otherwise that grouped number; grouping neither creates nor loses a digit,
// and sets the digits in pairs from the right.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "renumber/extractdigits.h"
#include "renumber/groupnumber.h"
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
        Require((c >= '0' && c <= '9') || c == ' ', "grouped text holds only digits and spaces");
        if (c != ' ') digits.Append(c);
    }
    return digits;
}

// An international prefix group, then a leftmost group of one or two digits
// and pairs after it; a text without a space was left as it came.
void RequirePairs(std::string_view grouped) {
    if (grouped.find(' ') == std::string_view::npos) return;
    if (grouped.starts_with("00 ") || grouped.starts_with("33 ")) grouped.remove_prefix(3);
    const std::size_t leftmost = std::min(grouped.find(' '), grouped.size());
    Require(leftmost == 1 || leftmost == 2, "the leftmost group has one or two digits");
    for (std::size_t i = leftmost; i < grouped.size(); i += 3) {
        const std::string_view pair = grouped.substr(i, 3);
        Require(pair.size() == 3 && pair[0] == ' ' && pair[1] != ' ' && pair[2] != ' ',
                "a separator, then a pair");
    }
}

void Check(std::string_view typed, std::uint8_t origin) {
    const NumberText renumbered = renumber::RenumberNumber(
        renumber::ExtractDigits(NumberText(typed)), origin);
    const NumberText grouped = renumber::GroupNumber(renumbered, ' ');
    Require(DigitsOf(grouped.View()) == renumbered, "grouped digits are the renumbered digits");
    RequirePairs(grouped.View());
    const renumber::ShortText shown = renumber::ConvertForDisplay(typed, origin);
    const bool message = shown == renumber::kUnrecognisedMessage;
    Require(message == grouped.StartsWith("99"), "message exactly for a number beginning 99");
    Require(message || shown.View() == grouped.View(), "the box shows the grouped number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const auto odd = static_cast<std::uint8_t>(2 + (size > 0 ? data[0] % 254 : 0));
    for (std::uint8_t origin : {renumber::kIleDeFrance, renumber::kProvince, odd})
        Check(typed, origin);
    return 0;
}
