#pragma once
// Where the body, the pointer and the caption lie in a balloon window, and the
// balloon's region, as pure functions of the window's size, the shadow depth,
// the shape and the pointer corner.
#include <array>

#include "balloon/balloontypes.h"
#include "platform/rect.h"
#include "platform/region.h"

// The pointer triangle, its tip first, then the base point nearer the tip.
using TBalloonPoints = std::array<Point, 3>;

struct TBalloonLayout {
    Rect TextRect;
    Rect BodyRect;
    TBalloonPoints Points;
};

// The layout of a width x height window whose pointer tip sits in the window
// corner opposite corner.
TBalloonLayout CalcBalloonLayout(int width, int height, TShadowDepth depth, BalloonTypes::TBalloonPosition corner);

// The union of body (rounded by 18 x 18 ellipses for bsRoundRect) and pointer,
// moved offset pixels right and down when offset is greater than 0. The
// geometry is logical; the region is rasterised at scale device pixels to
// the logical pixel, from the body's edges, the ellipses and the pointer's
// corners each scaled to the nearest device pixel, and moved by the offset
// so scaled.
TRegion CreateBalloonRegion(Rect body, TBalloonPoints points, int offset, BalloonTypes::TBalloonShape shape,
                            qreal scale = 1);

// The shadow beside balloon, the region CreateBalloonRegion made of body and
// points at scale: at one device pixel to the logical pixel, that region
// moved by depth. Beside the pointer's slanted sides the moved shape reaches
// less than a logical pixel beyond the balloon; above one device pixel its
// checker would dot the outline there with what lies beneath between, so
// there the shadow is the moved region less the balloon, without the runs
// on the pointer's rows, at most a logical pixel wide, that meet it.
TRegion CreateShadowRegion(const TRegion& balloon, Rect body, TBalloonPoints points, int depth,
                           BalloonTypes::TBalloonShape shape, qreal scale = 1);
