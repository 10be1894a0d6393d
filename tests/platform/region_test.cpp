#include "platform/region.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The region's rows as text, '#' for a pixel in, '.' for one out, over w x h.
std::vector<std::string> Picture(const TRegion& r, int w, int h) {
    std::vector<std::string> rows(h, std::string(w, '.'));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (r.Contains(x, y)) rows[y][x] = '#';
    return rows;
}

int PixelCount(const TRegion& r) {
    int n = 0;
    for (const TRun& run : r.Runs()) n += run.x1 - run.x0;
    return n;
}

TEST(Region, RectangleExcludesRightColumnAndBottomRow) {
    const TRegion r = CreateRectRgn(1, 1, 4, 3);
    EXPECT_EQ(Picture(r, 5, 4), (std::vector<std::string>{".....", ".###.", ".###.", "....."}));
    EXPECT_EQ(CreateRectRgn(4, 3, 1, 1).Runs(), r.Runs());
    EXPECT_TRUE(CreateRectRgn(2, 2, 2, 5).IsEmpty());
}

TEST(Region, RoundRectCutsEachCornerAlongTheEllipse) {
    // Insets of the rows nearest an edge for an 18 x 18 ellipse.
    const std::array<int, 9> inset{6, 4, 3, 2, 1, 1, 0, 0, 0};
    const TRegion r = CreateRoundRectRgn(10, 20, 50, 50, 18, 18);
    std::vector<TRun> expected;
    for (int y = 20; y < 50; ++y) {
        const int j = std::min(y - 20, 49 - y);
        const int in = j < 9 ? inset[j] : 0;
        expected.push_back({static_cast<std::int16_t>(y), static_cast<std::int16_t>(10 + in),
                            static_cast<std::int16_t>(50 - in)});
    }
    EXPECT_EQ(r.Runs(), expected);
}

TEST(Region, RoundRectEllipseNoLargerThanTheRectangle) {
    // 6 x 6 with an 18 x 18 ellipse rounds like a 6 x 6 circle.
    EXPECT_EQ(Picture(CreateRoundRectRgn(0, 0, 6, 6, 18, 18), 6, 6),
              Picture(CreateRoundRectRgn(0, 0, 6, 6, 6, 6), 6, 6));
    EXPECT_EQ(Picture(CreateRoundRectRgn(0, 0, 6, 6, 6, 6), 6, 6),
              (std::vector<std::string>{".####.", "######", "######", "######", "######", ".####."}));
}

TEST(Region, PolygonOfARectangleIsTheRectangle) {
    const std::array<Point, 4> square{{{2, 1}, {7, 1}, {7, 4}, {2, 4}}};
    EXPECT_EQ(CreatePolygonRgn(square).Runs(), CreateRectRgn(2, 1, 7, 4).Runs());
}

TEST(Region, TrianglesSharingADiagonalTileTheSquareOnce) {
    // A centre on the diagonal goes to the triangle on its right.
    const std::array<Point, 3> lower{{{0, 0}, {10, 10}, {0, 10}}};
    const std::array<Point, 3> upper{{{0, 0}, {10, 0}, {10, 10}}};
    const TRegion a = CreatePolygonRgn(lower);
    const TRegion b = CreatePolygonRgn(upper);
    EXPECT_TRUE(CombineRgn(a, b, RGN_AND).IsEmpty());
    EXPECT_EQ(CombineRgn(a, b, RGN_OR).Runs(), CreateRectRgn(0, 0, 10, 10).Runs());
    EXPECT_TRUE(b.Contains(3, 3));
    EXPECT_FALSE(a.Contains(3, 3));
}

TEST(Region, TriangleFillIsAlternateWithRightEdgeOut) {
    const std::array<Point, 3> t{{{0, 0}, {10, 0}, {0, 10}}};
    const TRegion r = CreatePolygonRgn(t);
    EXPECT_EQ(PixelCount(r), 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2 + 1);
    EXPECT_TRUE(r.Contains(8, 0));
    EXPECT_FALSE(r.Contains(9, 0));  // its centre lies on the slanted edge
    // A square outlined twice winds twice round its pixels: alternate leaves them out.
    const std::array<Point, 8> twice{{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 4}, {0, 4}}};
    EXPECT_TRUE(CreatePolygonRgn(twice).IsEmpty());
}

TEST(Region, UnionOffsetAndContains) {
    TRegion r = CombineRgn(CreateRectRgn(0, 0, 4, 2), CreateRectRgn(2, 1, 6, 3), RGN_OR);
    EXPECT_EQ(Picture(r, 7, 4), (std::vector<std::string>{"####...", "######.", "..####.", "......."}));
    r.Offset(1, 1);
    EXPECT_EQ(Picture(r, 7, 4), (std::vector<std::string>{".......", ".####..", ".######", "...####"}));
    EXPECT_EQ(CombineRgn(CreateRectRgn(0, 0, 4, 1), CreateRectRgn(1, 0, 3, 1), RGN_DIFF).Runs(),
              (std::vector<TRun>{{0, 0, 1}, {0, 3, 4}}));
}

TEST(Region, FrameIsThePixelsWithANeighbourOutside) {
    EXPECT_EQ(Picture(FrameRegion(CreateRectRgn(0, 0, 5, 4), 1, 1), 5, 4),
              (std::vector<std::string>{"#####", "#...#", "#...#", "#####"}));
    EXPECT_EQ(FrameRegion(CreateRectRgn(0, 0, 2, 5), 1, 1).Runs(), CreateRectRgn(0, 0, 2, 5).Runs());
    // On a rounded shape: exactly the pixels with a 4-neighbour outside.
    const TRegion round = CreateRoundRectRgn(0, 0, 40, 30, 18, 18);
    const TRegion frame = FrameRegion(round, 1, 1);
    for (int y = -1; y <= 30; ++y)
        for (int x = -1; x <= 40; ++x) {
            const bool edge = round.Contains(x, y) && !(round.Contains(x - 1, y) && round.Contains(x + 1, y) &&
                                                        round.Contains(x, y - 1) && round.Contains(x, y + 1));
            EXPECT_EQ(frame.Contains(x, y), edge) << x << "," << y;
        }
}

TEST(Region, LiveObjectsAreCounted) {
    const int before = TRegion::LiveCount();
    {
        TRegion a = CreateRectRgn(0, 0, 3, 3);
        TRegion b = std::move(a);
        EXPECT_EQ(TRegion::LiveCount(), before + 2);
    }
    EXPECT_EQ(TRegion::LiveCount(), before);
}

}  // namespace
