#include "balloongeometry.h"

#include <algorithm>
#include <vector>

#include "platform/devicepixels.h"

using namespace BalloonTypes;

namespace {

constexpr int kPointerRoomX = 15;
constexpr int kPointerRoomY = 19;
constexpr int kNearBase = 21;
constexpr int kFarBase = 41;
constexpr int kTextMargin = 9;
constexpr int kCornerEllipse = 18;

// Where the pointer meets a rounded corner, the body's outermost row starts
// further in than the pointer's last row and the body's next one: a slit a
// device row high that its outline would wrap. Above one device pixel to
// the logical pixel, such a row reaches as far as both its neighbours do.
TRegion WithoutSlits(const TRegion& region) {
    std::vector<TRun> runs = region.Runs();
    const auto single = [&](std::size_t i) {
        return (i == 0 || runs[i - 1].y != runs[i].y) && (i + 1 == runs.size() || runs[i + 1].y != runs[i].y);
    };
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
        const TRun& above = runs[i - 1];
        const TRun& below = runs[i + 1];
        TRun& run = runs[i];
        if (above.y != run.y - 1 || below.y != run.y + 1 || !single(i - 1) || !single(i) || !single(i + 1)) continue;
        run.x0 = std::min(run.x0, std::max(above.x0, below.x0));
        run.x1 = std::max(run.x1, std::min(above.x1, below.x1));
    }
    return TRegion(std::move(runs));
}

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
    for (Point& p : points) p = ToDevicePixels(p, scale);
    const int ellipse = ToDevicePixels(kCornerEllipse, scale);
    const TRegion bodyRgn = shape == bsRoundRect
                                ? CreateRoundRectRgn(body.left, body.top, body.right, body.bottom, ellipse, ellipse)
                                : CreateRectRgnIndirect(body);
    const TRegion pointer = CreatePolygonRgn(points);
    TRegion balloon = scale > 1 ? WithoutSlits(CombineRgn(pointer, bodyRgn, RGN_OR)) : CombineRgn(pointer, bodyRgn, RGN_OR);
    // A whole shape moved keeps every pixel of it: the shadow is the balloon's copy.
    if (offset > 0) balloon.Offset(ToDevicePixels(offset, scale), ToDevicePixels(offset, scale));
    return balloon;
}

TRegion CreateShadowRegion(const TRegion& balloon, Rect body, TBalloonPoints points, int depth, TBalloonShape shape,
                           qreal scale) {
    TRegion moved = CreateBalloonRegion(body, points, depth, shape, scale);
    // The balloon is painted over what it covers of the shadow.
    if (scale <= 1) return moved;
    const TRegion shadow = CombineRgn(moved, balloon, RGN_DIFF);
    const Rect device = ToDevicePixels(body, scale);
    const int sliver = ToDevicePixels(1, scale);
    std::vector<TRun> kept;
    for (const TRun& run : shadow.Runs()) {
        const bool pointerRow = run.y < device.top || run.y >= device.bottom;
        const bool meets = balloon.Contains(run.x0 - 1, run.y) || balloon.Contains(run.x1, run.y);
        if (!pointerRow || !meets || run.x1 - run.x0 > sliver) kept.push_back(run);
    }
    return TRegion(std::move(kept));
}
