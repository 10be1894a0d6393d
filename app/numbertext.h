#pragma once
// The boxes' text as the library reads it, UTF-8, and its results back.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ternavel/ternavel.h"

// The first characters of a box's text, all the library reads, held in
// place: this runs on every keystroke.
class TTypedNumber {
public:
    explicit TTypedNumber(const QString& text);
    std::string_view Utf8() const { return {bytes_.data(), size_}; }

private:
    static constexpr std::size_t kLongestUtf8Character = 4;
    std::array<char, TERNAVEL_NUMBER_CHARACTERS * kLongestUtf8Character> bytes_;
    std::size_t size_ = 0;
};

// The typed text in the form, read with the origin as the window reads it;
// empty where the library writes nothing.
QString ConvertedText(const QString& typed, std::uint8_t origin, ternavel_form form);
