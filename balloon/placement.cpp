#include "placement.h"

namespace {

void OffsetRect(TPlaceRect& r, int dx, int dy) {
    r.left = static_cast<std::int16_t>(r.left + dx);
    r.top = static_cast<std::int16_t>(r.top + dy);
    r.right = static_cast<std::int16_t>(r.right + dx);
    r.bottom = static_cast<std::int16_t>(r.bottom + dy);
}

TPlaceRect PlacedAt(std::int16_t width, std::int16_t height, TPlacePoint p, TBalloonPosition corner) {
    TPlaceRect r{0, 0, width, height};
    PlaceAtCursor(r, p, corner);
    return r;
}

}  // namespace

void PlaceAtCursor(TPlaceRect& r, TPlacePoint p, TBalloonPosition corner) {
    switch (corner) {
        case bpAboveLeft: OffsetRect(r, p.x - r.right, p.y - r.bottom); break;
        case bpAboveRight: OffsetRect(r, p.x, p.y - r.bottom); break;
        case bpBelowLeft: OffsetRect(r, p.x - r.right, p.y); break;
        case bpBelowRight: OffsetRect(r, p.x + 1, p.y + 1); break;
    }
}

TBalloonPlacement PlaceBalloon(std::int16_t width, std::int16_t height, TPlacePoint p,
                               TBalloonPosition position, const TPlaceRect& screen) {
    const TPlaceRect first = PlacedAt(width, height, p, position);
    int below = position / 2;
    int right = position % 2;
    if (first.top + height > screen.bottom) below = 0;
    if (first.top < screen.top) below = 1;
    if (first.left + width > screen.right) right = 0;
    if (first.left < screen.left) right = 1;
    const auto corner = static_cast<TBalloonPosition>(2 * below + right);
    if (corner == position) return {corner, first};
    return {corner, PlacedAt(width, height, p, corner)};
}
