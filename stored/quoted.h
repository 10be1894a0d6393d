#pragma once
#include <string>
#include <string_view>

namespace convert {

// The text between « and », as messages show a file name or a file's text:
// control characters, the backslash and bytes that are not UTF-8 are written
// as escapes (\n, \t, \\, \x1B, \u009B), so that no name can move the
// terminal's cursor or pass for another.
std::string Quoted(std::string_view text);

}  // namespace convert
