/*
 * Maps overseas numbers between their ten-digit national form and the country code they are
 * dialled under. Both lookups walk the same small table in order, and the first row that fits
 * wins.
 */
#include "overseastable.h"

#include <array>

namespace renumber {
namespace {

constexpr std::array<OverseasPrefix, 15> kOverseas = {{
    {"0262", "262", 1},  // Réunion
    {"0263", "262", 1},
    {"0692", "262", 1},
    {"0693", "262", 1},
    {"0269", "262", 1},  // Mayotte
    {"0639", "262", 1},
    {"0590", "590", 1},  // Guadeloupe, Saint-Martin, Saint-Barthélemy
    {"0690", "590", 1},
    {"0691", "590", 1},
    {"0594", "594", 1},  // Guyane
    {"0694", "594", 1},
    {"0596", "596", 1},  // Martinique
    {"0696", "596", 1},
    {"0697", "596", 1},
    {"0508", "508", 4},  // Saint-Pierre-et-Miquelon: six digits after the code
}};

constexpr std::size_t kNationalLength = 10;

}  // namespace

std::span<const OverseasPrefix> OverseasPrefixes() {
    return kOverseas;
}

const OverseasPrefix* LookupOverseasPrefix(std::string_view national) {
    if (national.size() != kNationalLength) return nullptr;
    for (const OverseasPrefix& row : OverseasPrefixes())
        if (national.starts_with(row.national)) return &row;
    return nullptr;
}

NumberText OverseasNational(const NumberText& international) {
    for (const OverseasPrefix& row : OverseasPrefixes()) {
        if (!international.StartsWith(row.countryCode)) continue;
        // Puts back the digits the international form leaves out: 590590123456 becomes 0 and
        // 590123456, while 508123456 becomes 0508 and 123456.
        const NumberText national = NumberText(row.national.substr(0, row.dropped)) +
                                    international.View().substr(row.countryCode.size());
        // Rows share country codes, so the rebuilt number must also begin with the row's own
        // prefix: 262692123456 fails at 0262 and matches at 0692.
        if (national.Length() == kNationalLength && national.StartsWith(row.national)) return national;
    }
    return {};
}

}  // namespace renumber
