#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace renumber {

// Where the pairs of a number may begin after a dialling prefix of the old
// plan written at text[at]: 16 for the province and 16 1 for Paris from
// outside it, (1) for Paris, +33, 19 33 and 33 from abroad, each part
// bracketed or not, glued to its bracket or spaced: (1)45, 16 (1) 45,
// (16-1) 45, 16-1-45, (19) 33 45, (33-1) 45. A bare 1 or 33 counts only
// beside a bracket: alone, it may count anything.
struct PrefixEnds {
    // The longest prefix first, the empty one last.
    std::array<std::size_t, 4> pairs;
    std::size_t count = 0;
};

PrefixEnds ReadOldPrefixes(std::string_view text, std::size_t at);

// Whether a bracket of the prefix's codes, and at most one separator, lie
// just before text[at]: pairs there belong to a prefix that was not taken.
bool FollowsBracketedCodes(std::string_view text, std::size_t at);

}  // namespace renumber
