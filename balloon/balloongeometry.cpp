#include "balloongeometry.h"

using namespace BalloonTypes;

namespace {

constexpr int kPointerRoomX = 15;
constexpr int kPointerRoomY = 19;
constexpr int kNearBase = 21;
constexpr int kFarBase = 41;
constexpr int kTextMargin = 9;
constexpr int kCornerEllipse = 18;

Point P(int x, int y) { return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}; }

}  // namespace

TBalloonLayout CalcBalloonLayout(int width, int height, TShadowDepth depth, TBalloonPosition corner) {
    const int w = width - depth;
    const int h = height - depth;
    const bool right = corner & 1;
    const bool below = corner & 2;
    const Rect unshifted{0, 0, static_cast<std::int16_t>(w - kPointerRoomX),
                         static_cast<std::int16_t>(h - kPointerRoomY)};
    TBalloonLayout layout;
    layout.BodyRect = OffsetRect(unshifted, right ? kPointerRoomX : 0, below ? kPointerRoomY : 0);
    // The base lies on the body's outermost row on the pointer's side.
    const int baseY = below ? kPointerRoomY : h - kPointerRoomY - 1;
    const int tipY = below ? 0 : h;
    layout.Points = right ? TBalloonPoints{P(0, tipY), P(kNearBase, baseY), P(kFarBase, baseY)}
                          : TBalloonPoints{P(w, tipY), P(w - kNearBase, baseY), P(w - kFarBase, baseY)};
    const Rect& b = layout.BodyRect;
    layout.TextRect = {static_cast<std::int16_t>(b.left + kTextMargin), static_cast<std::int16_t>(b.top + kTextMargin),
                       static_cast<std::int16_t>(b.right - kTextMargin), static_cast<std::int16_t>(b.bottom - kTextMargin)};
    return layout;
}

TRegion CreateBalloonRegion(Rect body, TBalloonPoints points, int offset, TBalloonShape shape) {
    if (offset > 0) {
        body = OffsetRect(body, offset, offset);
        for (Point& p : points) p = OffsetPoint(p, offset, offset);
    }
    const TRegion bodyRgn = shape == bsRoundRect
                                ? CreateRoundRectRgn(body.left, body.top, body.right, body.bottom,
                                                     kCornerEllipse, kCornerEllipse)
                                : CreateRectRgnIndirect(body);
    const TRegion pointer = CreatePolygonRgn(points);
    return CombineRgn(pointer, bodyRgn, RGN_OR);
}
