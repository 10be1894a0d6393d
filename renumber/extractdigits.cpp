#include "extractdigits.h"

#include <array>
#include <cstdint>

namespace renumber {
namespace {

// 1 for the bytes "0" to "9", 0 for every other: one load in place of a
// comparison per typed character.
constexpr std::array<std::uint8_t, 256> kIsDigit = [] {
    std::array<std::uint8_t, 256> isDigit{};
    for (char c = '0'; c <= '9'; ++c) isDigit[static_cast<unsigned char>(c)] = 1;
    return isDigit;
}();

}  // namespace

NumberText ExtractDigits(std::string_view text) {
    // Digits only: no space to trim at either end.
    return NumberText::Kept(text, [](char c) { return kIsDigit[static_cast<unsigned char>(c)]; });
}

}  // namespace renumber
