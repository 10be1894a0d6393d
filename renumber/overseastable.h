#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "shortstring.h"

namespace renumber {

// A national prefix of the overseas departments and territories, which are
// dialled from abroad under a country code of their own rather than 33.
struct OverseasPrefix {
    std::string_view national;     // how the ten-digit number begins: "0590"
    std::string_view countryCode;  // "590"
    std::size_t dropped;           // leading national digits the international form leaves out
};

// Every row, in the table's order.
std::span<const OverseasPrefix> OverseasPrefixes();

// The row whose prefix begins the ten-digit national number, or null.
const OverseasPrefix* LookupOverseasPrefix(std::string_view national);

// The ten-digit national number of an international one (the digits after
// the international prefix) that dials an overseas prefix under its own
// country code; empty when it does not.
NumberText OverseasNational(const NumberText& international);

}  // namespace renumber
