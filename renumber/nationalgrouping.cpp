#include "nationalgrouping.h"

#include <algorithm>
#include <array>

namespace renumber {
namespace {

struct Convention {
    std::string_view code;
    std::string_view sizes;  // one set for each length the code's numbers have, separated by spaces
};

// France and the overseas codes write their numbers in pairs after the zone,
// the North American plan in 3, 3 and 4.
constexpr std::array<Convention, 10> kConventions = {{
    {"1", "334 34"},  // seven digits for the 310 numbers of Canada
    {"262", "3222"},  // Réunion, Mayotte
    {"33", "12222"},
    {"508", "222 3222"},  // Saint-Pierre-et-Miquelon: six digits, nine for 80 numbers
    {"590", "3222"},      // Guadeloupe, Saint-Martin, Saint-Barthélemy
    {"594", "3222"},      // Guyane
    {"596", "3222"},      // Martinique
    {"681", "222 3222"},  // Wallis-et-Futuna
    {"687", "222"},       // Nouvelle-Calédonie
    {"689", "222 2222 3222"},  // Polynésie française
}};

std::size_t DigitsOf(std::string_view sizes) {
    std::size_t digits = 0;
    for (char size : sizes) digits += static_cast<std::size_t>(size - '0');
    return digits;
}

}  // namespace

NationalGrouping GroupingFor(std::string_view code, std::size_t length) {
    const auto convention = std::find_if(kConventions.begin(), kConventions.end(),
                                         [code](const Convention& row) { return row.code == code; });
    if (convention == kConventions.end()) return {false, {}};
    for (std::string_view rest = convention->sizes; !rest.empty();) {
        const std::string_view sizes = rest.substr(0, rest.find(' '));
        rest.remove_prefix(std::min(sizes.size() + 1, rest.size()));
        if (DigitsOf(sizes) == length) return {true, sizes};
    }
    return {true, {}};
}

}  // namespace renumber
