#pragma once
#include <cstddef>
#include <string_view>

namespace renumber {

// Whether a number may begin at text[at], or end at text[end], as a word of
// its own: not glued to a letter (accented ones too, in UTF-8 or in
// Windows-1252), a digit or a character of paths and queries, and not joined
// by a separator to more digits. An open edge is the cut of a longer line,
// where what lies beyond is unknown: no number touches it.
bool StartsWord(std::string_view text, std::size_t at, bool openStart);
bool EndsWord(std::string_view text, std::size_t end, bool openEnd);

}  // namespace renumber
