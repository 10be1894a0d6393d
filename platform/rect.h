#pragma once
// Points and rectangles in 16-bit window pixels. A rectangle excludes its
// right column and bottom row; Qt's inclusive QRect is made only at a Qt call.
#include <cstdint>

#include <QRect>

struct Point {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

constexpr Rect OffsetRect(Rect r, int dx, int dy) {
    return {static_cast<std::int16_t>(r.left + dx), static_cast<std::int16_t>(r.top + dy),
            static_cast<std::int16_t>(r.right + dx), static_cast<std::int16_t>(r.bottom + dy)};
}

constexpr Point OffsetPoint(Point p, int dx, int dy) {
    return {static_cast<std::int16_t>(p.x + dx), static_cast<std::int16_t>(p.y + dy)};
}

inline QRect ToQRect(Rect r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
