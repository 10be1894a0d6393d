// Any bytes, read both as Windows-1252 and as UTF-8: every byte survives the
// way out to UTF-8 and back, what goes out is well-formed UTF-8 of one
// character per byte, and reading UTF-8 in neither makes up nor swallows an
// ASCII character, nor reads a well-formed character as another.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "renumber/cp1252.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
}

bool Within(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 sequence at text[i], 0 if there is none:
// the byte ranges of Unicode's table of well-formed sequences.
std::size_t WellFormedAt(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) -> unsigned char {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
    };
    const unsigned char lead = at(0);
    const auto tail = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k <= to; ++k)
            if (!Within(at(k), 0x80, 0xBF)) return false;
        return true;
    };
    if (lead < 0x80) return 1;
    if (Within(lead, 0xC2, 0xDF)) return tail(1, 1) ? 2 : 0;
    if (lead == 0xE0) return Within(at(1), 0xA0, 0xBF) && tail(2, 2) ? 3 : 0;
    if (Within(lead, 0xE1, 0xEC) || Within(lead, 0xEE, 0xEF)) return tail(1, 2) ? 3 : 0;
    if (lead == 0xED) return Within(at(1), 0x80, 0x9F) && tail(2, 2) ? 3 : 0;
    if (lead == 0xF0) return Within(at(1), 0x90, 0xBF) && tail(2, 3) ? 4 : 0;
    if (Within(lead, 0xF1, 0xF3)) return tail(1, 3) ? 4 : 0;
    if (lead == 0xF4) return Within(at(1), 0x80, 0x8F) && tail(2, 3) ? 4 : 0;
    return 0;
}

// The characters of well-formed UTF-8, -1 if it is not well-formed.
long Characters(std::string_view text) {
    long count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const std::size_t length = WellFormedAt(text, i);
        if (length == 0) return -1;
        i += length;
    }
    return count;
}

// The ASCII characters of a text other than '?', in order.
std::string AsciiOf(std::string_view text) {
    std::string ascii;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x80 && c != '?') ascii += c;
    return ascii;
}

void CheckOut(std::string_view bytes) {
    const std::string utf8 = renumber::Utf8FromCp1252(bytes);
    Require(Characters(utf8) == static_cast<long>(bytes.size()), "one well-formed character a byte");
    Require(utf8.size() <= 3 * bytes.size(), "at most three bytes a character");
    Require(renumber::Cp1252FromUtf8(utf8) == bytes, "every byte comes back");
}

void CheckIn(std::string_view utf8) {
    const std::string bytes = renumber::Cp1252FromUtf8(utf8);
    Require(bytes.size() <= utf8.size(), "no more characters than bytes");
    Require(AsciiOf(bytes) == AsciiOf(utf8), "ASCII neither made up nor swallowed");
    if (Characters(utf8) < 0) return;
    Require(static_cast<long>(bytes.size()) == Characters(utf8), "one byte a character");
    // Each character is its own byte, or '?' where the code page lacks it.
    std::size_t i = 0;
    for (char byte : bytes) {
        const std::size_t length = WellFormedAt(utf8, i);
        const std::string_view character = utf8.substr(i, length);
        Require(byte == '?' || renumber::Utf8FromCp1252(std::string_view(&byte, 1)) == character,
                "a character is read as itself");
        i += length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckOut(text);
    CheckIn(text);
    return 0;
}
