#include "overseastable.h"

#include <algorithm>
#include <array>

namespace renumber {
namespace {

// A block stands before any wider one that holds it, for the first match wins.
constexpr std::array<OverseasPrefix, 33> kOverseas = {{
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
    // The 0976 numbers of the overseas departments, in blocks of their own,
    // and the rest of 0976 for Guyane.
    {"09760", "590", 1},
    {"09761", "590", 1},
    {"097622", "262", 1},
    {"097627", "262", 1},
    {"097630", "262", 1},
    {"097631", "262", 1},
    {"097632", "262", 1},
    {"097633", "262", 1},
    {"097637", "262", 1},
    {"09769", "262", 1},
    {"09766", "596", 1},
    {"097670", "596", 1},
    {"097671", "596", 1},
    {"097672", "596", 1},
    {"097673", "596", 1},
    {"097676", "596", 1},
    {"097677", "596", 1},
    {"0976", "594", 1},
}};

constexpr std::size_t kNationalLength = 10;

// The two digits after the 0 that some row begins with: most numbers begin
// with none of them and need no scan.
constexpr std::array<bool, 100> kBeginnings = [] {
    std::array<bool, 100> beginnings{};
    for (const OverseasPrefix& row : kOverseas)
        beginnings[static_cast<std::size_t>((row.national[1] - '0') * 10 + (row.national[2] - '0'))] = true;
    return beginnings;
}();

// A character at a time: the prefixes are short, and most differ at once.
bool Begins(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (text[i] != prefix[i]) return false;
    return true;
}

}  // namespace

std::span<const OverseasPrefix> OverseasPrefixes() {
    return kOverseas;
}

const OverseasPrefix* LookupOverseasPrefix(std::string_view national) {
    if (national.size() != kNationalLength) return nullptr;
    const unsigned second = static_cast<unsigned char>(national[1]) - unsigned{'0'};
    const unsigned third = static_cast<unsigned char>(national[2]) - unsigned{'0'};
    if (second > 9 || third > 9 || !kBeginnings[second * 10 + third]) return nullptr;
    for (const OverseasPrefix& row : OverseasPrefixes())
        if (Begins(national, row.national)) return &row;
    return nullptr;
}

NumberText OverseasNational(const NumberText& international) {
    const auto rows = OverseasPrefixes();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const OverseasPrefix& prefix) {
        return Begins(international.View(), prefix.countryCode);
    });
    if (row == rows.end()) return {};
    const NumberText national =
        NumberText(row->national.substr(0, row->dropped)) + international.View().substr(row->countryCode.size());
    // A national number dialled under another code is another number.
    const OverseasPrefix* dialled = LookupOverseasPrefix(national.View());
    if (dialled == nullptr || dialled->countryCode != row->countryCode) return {};
    return national;
}

}  // namespace renumber
