/*
 * Places the balloon by arithmetic alone: once on the preferred side, and a second time if a
 * screen edge changes the corner. The corner is split into a vertical and a horizontal bit, so
 * each axis flips without regard to the other.
 */
#include "placement.h"

using namespace BalloonTypes;

namespace {

Rect PlacedAt(int width, int height, Point p, TBalloonPosition corner) {
    Rect r = MakeRect(0, 0, width, height);
    PlaceAtCursor(r, p, corner);
    return r;
}

}  // namespace

void PlaceAtCursor(Rect& r, Point p, TBalloonPosition corner) {
    switch (corner) {
        // r.right and r.bottom serve as width and height. A 100 x 40 balloon at (500, 300) moves
        // by (400, 260), so its lower right corner meets the point.
        case bpAboveLeft: r = OffsetRect(r, p.x - r.right, p.y - r.bottom); break;
        case bpAboveRight: r = OffsetRect(r, p.x, p.y - r.bottom); break;
        case bpBelowLeft: r = OffsetRect(r, p.x - r.right, p.y); break;
        case bpBelowRight: r = OffsetRect(r, p.x + 1, p.y + 1); break;
    }
}

TBalloonPlacement PlaceBalloon(int width, int height, Point p, TBalloonPosition position,
                               const std::optional<Rect>& screen) {
    const Rect first = PlacedAt(width, height, p, position);
    if (!screen) return {position, first};
    int below = position / 2;
    int right = position % 2;
    // All four tests look at the first placement. At (950, 100) on a screen 1000 wide, a 100-wide
    // bpBelowRight balloon would end at 1051, so right becomes 0 and the corner is 2, bpBelowLeft.
    if (first.top + height > screen->bottom) below = 0;
    if (first.top < screen->top) below = 1;
    if (first.left + width > screen->right) right = 0;
    if (first.left < screen->left) right = 1;
    const auto corner = static_cast<TBalloonPosition>(2 * below + right);
    if (corner == position) return {corner, first};
    return {corner, PlacedAt(width, height, p, corner)};
}
