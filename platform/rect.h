#pragma once
// Points and rectangles in 16-bit window pixels. A rectangle excludes its
// right column and bottom row; Qt's inclusive QRect is made only at a Qt call,
// and what Qt answers comes back through RectFromQRect and PointFromQPoint.
#include <cstdint>

#include <QPoint>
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

// A point or a rectangle from sums in int, each coordinate taken to 16 bits:
// window pixels fit in them.
constexpr Point MakePoint(int x, int y) { return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}; }
constexpr Rect MakeRect(int left, int top, int right, int bottom) {
    return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), static_cast<std::int16_t>(right),
            static_cast<std::int16_t>(bottom)};
}

constexpr Rect OffsetRect(Rect r, int dx, int dy) {
    return MakeRect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}

// r widened by dx on the left and on the right, and by dy at the top and at
// the bottom; negative values narrow it.
constexpr Rect InflateRect(Rect r, int dx, int dy) {
    return MakeRect(r.left - dx, r.top - dy, r.right + dx, r.bottom + dy);
}

constexpr Point OffsetPoint(Point p, int dx, int dy) { return MakePoint(p.x + dx, p.y + dy); }

inline QRect ToQRect(Rect r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
// The inverse of ToQRect.
inline Rect RectFromQRect(const QRect& r) { return MakeRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height()); }
inline Point PointFromQPoint(const QPoint& p) { return MakePoint(p.x(), p.y()); }
