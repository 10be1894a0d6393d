/*
 * Computes balloon rectangles by arithmetic alone, touching no window. PlaceBalloon tests its
 * first placement against the screen and places again only if that changes the corner.
 * BoundsFromGrant and CentredBounds estimate a screen rectangle where the real one is unknown.
 */
#include "placement.h"

#include <cstdint>
#include <limits>

using namespace BalloonTypes;

namespace {

// The window's edge meets the cursor, or, with the shadow's depth, the tip does.
Rect PlacedAt(int width, int height, Point p, TBalloonPosition corner, int depth) {
    // Places the box without its shadow, then restores full size: width 100, depth 4, p.x 200 and
    // bpAboveLeft give left 104 and right 204, so the tip is at 200.
    Rect r = MakeRect(0, 0, width - depth, height - depth);
    PlaceAtCursor(r, p, corner);
    return MakeRect(r.left, r.top, r.left + width, r.top + height);
}

constexpr int kFarthest = std::numeric_limits<std::int16_t>::max();
// What is left of a pixel between what was asked and what the window
// system's own rounding granted.
constexpr int kRounding = 1;

}  // namespace

void PlaceAtCursor(Rect& r, Point p, TBalloonPosition corner) {
    switch (corner) {
        case bpAboveLeft: r = OffsetRect(r, p.x - r.right, p.y - r.bottom); break;
        case bpAboveRight: r = OffsetRect(r, p.x, p.y - r.bottom); break;
        case bpBelowLeft: r = OffsetRect(r, p.x - r.right, p.y); break;
        // Right and bottom edges are exclusive, so the other corners already leave p uncovered;
        // without the extra pixel this one would cover it.
        case bpBelowRight: r = OffsetRect(r, p.x + 1, p.y + 1); break;
    }
}

TBalloonPlacement PlaceBalloon(int width, int height, Point p, TBalloonPosition position,
                               const std::optional<Rect>& screen, int tipDepth) {
    const Rect first = PlacedAt(width, height, p, position, tipDepth);
    if (!screen) return {position, first};
    // The enumerators must keep the numbering 2 * below + right, which is rebuilt after the tests.
    int below = position / 2;
    int right = position % 2;
    if (first.top + height > screen->bottom) below = 0;
    if (first.top < screen->top) below = 1;
    if (first.left + width > screen->right) right = 0;
    if (first.left < screen->left) right = 1;
    const auto corner = static_cast<TBalloonPosition>(2 * below + right);
    if (corner == position) return {corner, first};
    return {corner, PlacedAt(width, height, p, corner, tipDepth)};
}

Rect BoundsFromGrant(Rect asked, Rect granted) {
    Rect bounds = MakeRect(-kFarthest, -kFarthest, kFarthest, kFarthest);
    // Asked for 1900 to 2000 and granted 1820 to 1920, the popup moved left, so the screen ends at
    // 1920.
    if (granted.left < asked.left - kRounding) bounds.right = granted.right;
    if (granted.left > asked.left + kRounding) bounds.left = granted.left;
    if (granted.top < asked.top - kRounding) bounds.bottom = granted.bottom;
    if (granted.top > asked.top + kRounding) bounds.top = granted.top;
    return bounds;
}

Rect CentredBounds(Rect window, int width, int height) {
    const int left = window.left - (width - window.Width()) / 2;
    const int top = window.top - (height - window.Height()) / 2;
    return MakeRect(left, top, left + width, top + height);
}
