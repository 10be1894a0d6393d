#pragma once
#include <cstddef>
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

// Decodes the UTF-8 sequence at text[i] and moves i past it; a malformed
// byte is one U+FFFD, one byte long.
char32_t DecodeUtf8(std::string_view text, std::size_t& i);

// The same conversions without a string of their own, for callers that
// stream: the first characters of the UTF-8 text, at most capacity, written
// at out; how many bytes of the text they took and how many they gave.
struct Utf8Prefix {
    std::size_t read;
    std::size_t written;
};
Utf8Prefix Cp1252FromUtf8Prefix(std::string_view utf8, char* out, std::size_t capacity);
// How many characters Cp1252FromUtf8 would give for the text.
std::size_t Utf8Length(std::string_view utf8);
// Writes the UTF-8 of the bytes at out, which has room for three bytes per
// byte; returns the end of what was written.
char* Utf8FromCp1252To(std::string_view bytes, char* out);

}  // namespace renumber
