#pragma once
// Screen points and rectangles as placement sees them: 16-bit signed pixels,
// a rectangle excluding its right column and bottom row.
#include <cstdint>

struct TPlacePoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const TPlacePoint&, const TPlacePoint&) = default;
};

struct TPlaceRect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
    friend bool operator==(const TPlaceRect&, const TPlaceRect&) = default;
};
