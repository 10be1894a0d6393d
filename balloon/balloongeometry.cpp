/*
 * Divides a window between the balloon's body, its pointer and a strip left for the shadow, then
 * joins body and pointer into one region. The layout stays in logical pixels; scaling happens only
 * as the region is made.
 */
#include "balloongeometry.h"

#include "platform/devicepixels.h"

using namespace BalloonTypes;

namespace {

constexpr int kPointerRoomX = 15;
constexpr int kPointerRoomY = 19;
constexpr int kNearBase = 21;
constexpr int kFarBase = 41;
constexpr int kTextMargin = 9;
constexpr int kCornerEllipse = 18;

}  // namespace

TBalloonLayout CalcBalloonLayout(int width, int height, TShadowDepth depth, TBalloonPosition corner) {
    // The shadow's strip lies along the right and bottom edges, so everything else is laid out in
    // what remains: 200 x 100 with depth 8 leaves 192 x 92.
    const int w = width - depth;
    const int h = height - depth;
    // Bit 0 of corner puts the body to the right of the tip and bit 1 puts it below, so the
    // enumerators' values matter here.
    const bool right = corner & 1;
    const bool below = corner & 2;
    const Rect unshifted = MakeRect(0, 0, w - kPointerRoomX, h - kPointerRoomY);
    TBalloonLayout layout;
    layout.BodyRect = OffsetRect(unshifted, right ? kPointerRoomX : 0, below ? kPointerRoomY : 0);
    // The base lies on the body's outermost row on the pointer's side.
    const int baseY = below ? kPointerRoomY : h - kPointerRoomY - 1;
    const int tipY = below ? 0 : h;
    // In the same 192 x 92 area, a body above and to the right spans x 15 to 192 and y 0 to 73,
    // with the tip at (0, 92) and the base at (21, 72) and (41, 72).
    layout.Points = right ? TBalloonPoints{MakePoint(0, tipY), MakePoint(kNearBase, baseY),
                                           MakePoint(kFarBase, baseY)}
                          : TBalloonPoints{MakePoint(w, tipY), MakePoint(w - kNearBase, baseY),
                                           MakePoint(w - kFarBase, baseY)};
    layout.TextRect = InflateRect(layout.BodyRect, -kTextMargin, -kTextMargin);
    return layout;
}

TRegion CreateBalloonRegion(Rect body, TBalloonPoints points, int offset, TBalloonShape shape, qreal scale) {
    body = ToDevicePixels(body, scale);
    // The points are this function's own copy, so the caller's layout stays logical and can be
    // used again for the shadow.
    for (Point& p : points) p = ToDevicePixels(p, scale);
    const int ellipse = ToDevicePixels(kCornerEllipse, scale);
    const TRegion bodyRgn = shape == bsRoundRect
                                ? CreateRoundRectRgn(body.left, body.top, body.right, body.bottom, ellipse, ellipse)
                                : CreateRectRgnIndirect(body);
    const TRegion pointer = CreatePolygonRgn(points);
    TRegion balloon = CombineRgn(pointer, bodyRgn, RGN_OR);
    // A whole shape moved keeps every pixel of it: the shadow is the balloon's copy.
    if (offset > 0) balloon.Offset(ToDevicePixels(offset, scale), ToDevicePixels(offset, scale));
    return balloon;
}
