#include "balloon/balloongeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "namedrow.h"
#include "platform/devicepixels.h"

using namespace BalloonTypes;

namespace {

struct LayoutCase {
    const char* name;
    int width, height;
    TShadowDepth depth;
    TBalloonPosition corner;
    Rect body;
    TBalloonPoints points;
    Rect text;
};

class BalloonLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(BalloonLayout, PlacesBodyPointerAndText) {
    const LayoutCase& c = GetParam();
    const TBalloonLayout layout = CalcBalloonLayout(c.width, c.height, c.depth, c.corner);
    EXPECT_EQ(layout.BodyRect, c.body);
    EXPECT_EQ(layout.Points, c.points);
    EXPECT_EQ(layout.TextRect, c.text);
}

// In these rows the pointer takes 15 columns and 19 rows beside the body, and the shadow depth
// comes off the right and bottom. For 100 by 60 at depth 8, the body is 100 - 8 - 15 = 77 wide and
// 60 - 8 - 19 = 33 high. The text lies 9 pixels inside the body on each side. Above the cursor,
// the pointer's base is on the body's last row, 32, since bottom edges are exclusive.
INSTANTIATE_TEST_SUITE_P(
    Windows, BalloonLayout,
    testing::Values(
        LayoutCase{"AboveLeft", 100, 60, 8, bpAboveLeft, {0, 0, 77, 33}, {{{92, 52}, {71, 32}, {51, 32}}}, {9, 9, 68, 24}},
        LayoutCase{"AboveRight", 100, 60, 8, bpAboveRight, {15, 0, 92, 33}, {{{0, 52}, {21, 32}, {41, 32}}}, {24, 9, 83, 24}},
        LayoutCase{"BelowLeft", 100, 60, 8, bpBelowLeft, {0, 19, 77, 52}, {{{92, 0}, {71, 19}, {51, 19}}}, {9, 28, 68, 43}},
        LayoutCase{"BelowRight", 100, 60, 8, bpBelowRight, {15, 19, 92, 52}, {{{0, 0}, {21, 19}, {41, 19}}}, {24, 28, 83, 43}},
        LayoutCase{"SmallestNoShadow", 59, 57, 0, bpAboveLeft, {0, 0, 44, 38}, {{{59, 57}, {38, 37}, {18, 37}}}, {9, 9, 35, 29}}),
    RowName{});

const Rect kBody{15, 19, 92, 52};
const TBalloonPoints kPoints{{{0, 0}, {21, 19}, {41, 19}}};

struct OffsetCase {
    const char* name;
    int offset;
    int moved;
    qreal scale = 1;
};

class BalloonRegionOffset : public testing::TestWithParam<OffsetCase> {};

// The expected region is the unshifted one moved by hand, so only the offset is under test. The
// offset is in logical pixels but the region in device pixels: 8 at scale 1.25 moves it by 10. A
// negative offset counts as none. Body and points must come back unchanged, as callers use them
// again for the shadow.
TEST_P(BalloonRegionOffset, MovesOnlyForAPositiveOffset) {
    for (TBalloonShape shape : {bsRoundRect, bsRectangle}) {
        Rect body = kBody;
        TBalloonPoints points = kPoints;
        const qreal scale = GetParam().scale;
        TRegion expected = CreateBalloonRegion(body, points, 0, shape, scale);
        expected.Offset(GetParam().moved, GetParam().moved);
        EXPECT_EQ(CreateBalloonRegion(body, points, GetParam().offset, shape, scale).Runs(), expected.Runs());
        EXPECT_EQ(body, kBody);
        EXPECT_EQ(points, kPoints);
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, BalloonRegionOffset,
                         testing::Values(OffsetCase{"Shadow", 8, 8}, OffsetCase{"Zero", 0, 0},
                                         OffsetCase{"Negative", -3, 0}, OffsetCase{"ShadowAtDouble", 8, 16, 2},
                                         OffsetCase{"ShadowAtOneAndAQuarter", 8, 10, 1.25}),
                         RowName{});

// With the pointer up from the body's top row, rows from 19 on are the body
// and rows above it the pointer.
struct ShapeCase {
    const char* name;
    TBalloonShape shape;
    int ellipse;
};

class BalloonRegionShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(BalloonRegionShape, IsBodyAndPointerJoined) {
    const TRegion r = CreateBalloonRegion(kBody, kPoints, 0, GetParam().shape);
    const TRegion body = CombineRgn(r, CreateRectRgn(0, 19, 100, 60), RGN_AND);
    const TRegion pointer = CombineRgn(r, CreateRectRgn(0, 0, 100, 19), RGN_AND);
    const int e = GetParam().ellipse;
    EXPECT_EQ(body.Runs(), CreateRoundRectRgn(15, 19, 92, 52, e, e).Runs());
    EXPECT_EQ(pointer.Runs(), CreatePolygonRgn(kPoints).Runs());
    // Right and bottom edges are exclusive, so the body's last column is 91 and its last row 51.
    for (const Point corner : {Point{15, 19}, Point{91, 19}, Point{15, 51}, Point{91, 51}})
        EXPECT_EQ(r.Contains(corner.x, corner.y), GetParam().shape == bsRectangle);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BalloonRegionShape,
                         testing::Values(ShapeCase{"SquareCornersExact", bsRectangle, 0},
                                         ShapeCase{"RoundedCornersCut", bsRoundRect, 18}),
                         RowName{});

// At a device scale the outline keeps its shape in finer steps: every device
// row of the pointer's sides and of a rounded corner starts and ends within a
// device pixel of the ideal line or ellipse. A region rasterised at logical
// pixels and then enlarged strays further on every other row.
struct ScaleCase {
    const char* name;
    qreal scale;
};

class BalloonRegionAtScale : public testing::TestWithParam<ScaleCase> {
protected:
    // A missing row is recorded as a failure without ending the test, and the empty run returned
    // lets the remaining rows be checked.
    static TRun RowOf(const TRegion& r, int y) {
        for (const TRun& run : r.Runs())
            if (run.y == y) return run;
        ADD_FAILURE() << "no row " << y;
        return {};
    }
};

TEST_P(BalloonRegionAtScale, PointerSidesStayWithinADevicePixelOfTheirLines) {
    const qreal s = GetParam().scale;
    const TRegion r = CreateBalloonRegion(kBody, kPoints, 0, bsRoundRect, s);
    // From the tip at (0, 0) to the base points (21, 19) and (41, 19), scaled.
    const qreal base = qRound(19 * s);
    int rows = 0;
    for (const TRun& run : r.Runs()) {
        // Runs are taken from the top down, so the first one at the base ends the pointer.
        if (run.y >= base) break;
        const qreal centre = run.y + 0.5;
        EXPECT_NEAR(run.x0, qRound(21 * s) * centre / base, 1.0) << "row " << run.y;
        EXPECT_NEAR(run.x1, qRound(41 * s) * centre / base, 1.0) << "row " << run.y;
        ++rows;
    }
    // One row may be absent, as the tip can be too narrow to cover a pixel.
    EXPECT_GE(rows, base - 1);
}

TEST_P(BalloonRegionAtScale, RoundedCornersStayWithinADevicePixelOfTheirEllipse) {
    const qreal s = GetParam().scale;
    const TRegion r = CreateBalloonRegion(kBody, kPoints, 0, bsRoundRect, s);
    const qreal left = qRound(kBody.left * s);
    const qreal bottom = qRound(kBody.bottom * s);
    // The 18 is a diameter. At scale 1.25 it rounds from 22.5 to 23, a radius of 11.5; with the
    // bottom at 65 the rows run from 53 to 64. In row 64, dy is 11 and the ideal edge lies about
    // 8.1 pixels right of the body's left.
    const qreal radius = qRound(18 * s) / 2.0;
    // The bottom left corner, clear of the pointer.
    for (int y = static_cast<int>(bottom - radius); y < bottom; ++y) {
        const qreal dy = (y + 0.5) - (bottom - radius);
        const qreal ideal = left + radius - std::sqrt(std::max(0.0, radius * radius - dy * dy));
        EXPECT_NEAR(RowOf(r, y).x0, ideal, 1.0) << "row " << y;
    }
}

// Beside the pointer's slanted sides the balloon moved by the shadow's depth
// reaches less than a logical pixel beyond it. At twice the pixels that
// sliver's checker would dot the outline, with what lies beneath between:
// no run of the shadow on the pointer's rows that meets the balloon is that
// thin. At one device pixel the shadow is the moved balloon as it ever was.
TEST(BalloonShadow, LeavesNoSliverBesideThePointerAboveOneDevicePixel) {
    for (const TBalloonPosition corner : {bpAboveLeft, bpAboveRight, bpBelowLeft, bpBelowRight}) {
        const TBalloonLayout layout = CalcBalloonLayout(100, 60, 8, corner);
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            const TRegion balloon = CreateBalloonRegion(layout.BodyRect, layout.Points, 0, bsRoundRect, scale);
            const TRegion moved = CreateBalloonRegion(layout.BodyRect, layout.Points, 8, bsRoundRect, scale);
            const TRegion shadow = CreateShadowRegion(balloon, layout.BodyRect, layout.Points, 8, bsRoundRect, scale);
            if (scale == 1) {
                EXPECT_EQ(shadow.Runs(), moved.Runs()) << corner;
                continue;
            }
            const Rect body = ToDevicePixels(layout.BodyRect, scale);
            for (const TRun& run : shadow.Runs()) {
                if (run.y >= body.top && run.y < body.bottom) continue;
                if (!balloon.Contains(run.x0 - 1, run.y) && !balloon.Contains(run.x1, run.y)) continue;
                EXPECT_GT(run.x1 - run.x0, ToDevicePixels(1, scale)) << corner << " at " << scale << ", row " << run.y;
            }
            // What shows of it is the moved balloon's, beyond the balloon.
            EXPECT_TRUE(CombineRgn(shadow, CombineRgn(moved, balloon, RGN_DIFF), RGN_DIFF).IsEmpty());
            EXPECT_TRUE(CombineRgn(shadow, balloon, RGN_AND).IsEmpty());
        }
    }
}

// Where the pointer meets a rounded corner the body's outermost row starts
// further in than the rows on either side of it. Above one device pixel to
// the logical pixel that slit would be a device row high, wrapped by the
// outline with what lies beneath showing in it: no row falls short of both
// of its neighbours, whatever the corner.
TEST(BalloonRegionJoint, HasNoSlitAboveOneDevicePixel) {
    for (const TBalloonPosition corner : {bpAboveLeft, bpAboveRight, bpBelowLeft, bpBelowRight}) {
        const TBalloonLayout layout = CalcBalloonLayout(100, 60, 8, corner);
        for (const qreal scale : {1.5, 2.0}) {
            const TRegion balloon = CreateBalloonRegion(layout.BodyRect, layout.Points, 0, bsRoundRect, scale);
            const std::vector<TRun>& runs = balloon.Runs();
            for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
                ASSERT_EQ(runs[i].y, runs[i - 1].y + 1) << "one run a row";
                EXPECT_LE(runs[i].x0, std::max(runs[i - 1].x0, runs[i + 1].x0)) << corner << " row " << runs[i].y;
                EXPECT_GE(runs[i].x1, std::min(runs[i - 1].x1, runs[i + 1].x1)) << corner << " row " << runs[i].y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, BalloonRegionAtScale,
                         testing::Values(ScaleCase{"Single", 1}, ScaleCase{"OneAndAQuarter", 1.25},
                                         ScaleCase{"OneAndAHalf", 1.5}, ScaleCase{"Double", 2}),
                         RowName{});

}  // namespace
