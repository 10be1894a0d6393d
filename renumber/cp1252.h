#pragma once
#include <string>
#include <string_view>

namespace renumber {

// The Windows-1252 byte for a Unicode code point; '?' for a character the
// code page lacks, as Windows substitutes it.
char ToCp1252(char32_t codePoint);
char32_t FromCp1252(char byte);

// UTF-8 text to one Windows-1252 byte per character (malformed bytes count as
// one character each), and back.
std::string Cp1252FromUtf8(std::string_view utf8);
std::string Utf8FromCp1252(std::string_view bytes);

}  // namespace renumber
