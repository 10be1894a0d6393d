/*
 * Builds regions from rectangles, rounded rectangles, polygons and lists of runs, and checks which
 * pixels they hold. A region is a list of runs, each a row with a first column and an end column
 * that is left out. Drawn turns text into a region and Picture turns a region back into text, so
 * that shapes can be written and compared as rows of '#' and '.'. Other tests compare the runs
 * themselves, which also shows that touching runs were joined.
 */
#include "platform/region.h"

#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "namedrow.h"

namespace {

using Rows = std::vector<std::string>;

// The two overloads let Picture read a TRegion and a QRegion alike.
bool Holds(const TRegion& r, int x, int y) { return r.Contains(x, y); }
bool Holds(const QRegion& r, int x, int y) { return r.contains(QPoint(x, y)); }

// The region's rows as text, '#' for a pixel in, '.' for one out, over w x h.
template <typename Shape>
Rows Picture(const Shape& r, int w, int h) {
    // Looks only at columns 0 to w - 1 and rows 0 to h - 1; pixels of the region beyond them don't
    // show.
    Rows rows(h, std::string(w, '.'));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Holds(r, x, y)) rows[y][x] = '#';
    return rows;
}

// The region of a picture: one run for each stretch of '#' in a row.
TRegion Drawn(const Rows& picture) {
    std::vector<TRun> runs;
    for (std::size_t y = 0; y < picture.size(); ++y) {
        const std::string& row = picture[y];
        for (std::size_t x = row.find('#'); x != std::string::npos; x = row.find('#', x)) {
            // When no '.' follows, find gives npos, the largest value, and min turns it into the
            // row's length: "##" gives the run 0 to 2.
            const std::size_t end = std::min(row.find('.', x), row.size());
            runs.push_back(
                {static_cast<std::int16_t>(y), static_cast<std::int16_t>(x), static_cast<std::int16_t>(end)});
            // The search goes on from the end of the run; at the end of the row it finds nothing
            // and the loop stops.
            x = end;
        }
    }
    return TRegion(std::move(runs));
}

int PixelCount(const TRegion& r) {
    int n = 0;
    for (const TRun& run : r.Runs()) n += run.x1 - run.x0;
    return n;
}

TEST(Region, RectangleExcludesRightColumnAndBottomRow) {
    const TRegion r = CreateRectRgn(1, 1, 4, 3);
    EXPECT_EQ(Picture(r, 5, 4), (std::vector<std::string>{".....", ".###.", ".###.", "....."}));
    // Corners given in the opposite order make the same region.
    EXPECT_EQ(CreateRectRgn(4, 3, 1, 1).Runs(), r.Runs());
    EXPECT_TRUE(CreateRectRgn(2, 2, 2, 5).IsEmpty());
}

TEST(Region, RoundRectCutsEachCornerAlongTheEllipse) {
    // Insets of the rows nearest an edge for an 18 x 18 ellipse.
    const std::array<int, 9> inset{6, 4, 3, 2, 1, 1, 0, 0, 0};
    const TRegion r = CreateRoundRectRgn(10, 20, 50, 50, 18, 18);
    std::vector<TRun> expected;
    for (int y = 20; y < 50; ++y) {
        // The distance to the nearer of the top and bottom rows, 0 for both 20 and 49. From 9 on
        // the sides are straight. Row 20 is inset by 6 and runs from 16 to 44.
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
    // The polygon's right and bottom edges are left out as a rectangle's are: columns 2 to 6, rows
    // 1 to 3.
    EXPECT_EQ(CreatePolygonRgn(square).Runs(), CreateRectRgn(2, 1, 7, 4).Runs());
}

TEST(Region, TrianglesSharingADiagonalTileTheSquareOnce) {
    // A centre on the diagonal goes to the triangle on its right.
    const std::array<Point, 3> lower{{{0, 0}, {10, 10}, {0, 10}}};
    const std::array<Point, 3> upper{{{0, 0}, {10, 0}, {10, 10}}};
    const TRegion a = CreatePolygonRgn(lower);
    const TRegion b = CreatePolygonRgn(upper);
    // No pixel is in both, and with the next check none is missing. The centre of (3, 3) is at
    // (3.5, 3.5), on the diagonal, and goes to the upper triangle alone.
    EXPECT_TRUE(CombineRgn(a, b, RGN_AND).IsEmpty());
    EXPECT_EQ(CombineRgn(a, b, RGN_OR).Runs(), CreateRectRgn(0, 0, 10, 10).Runs());
    EXPECT_TRUE(b.Contains(3, 3));
    EXPECT_FALSE(a.Contains(3, 3));
}

TEST(Region, TriangleFillIsAlternateWithRightEdgeOut) {
    const std::array<Point, 3> t{{{0, 0}, {10, 0}, {0, 10}}};
    const TRegion r = CreatePolygonRgn(t);
    // The centres of row 0 lie at y 0.5, where the slanted edge is at x 9.5, so 0.5 to 8.5 are in:
    // nine pixels. Each row below has one fewer, and row 9 has none.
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
    // Taking the middle out of a run leaves two runs in that row.
    EXPECT_EQ(CombineRgn(CreateRectRgn(0, 0, 4, 1), CreateRectRgn(1, 0, 3, 1), RGN_DIFF).Runs(),
              (std::vector<TRun>{{0, 0, 1}, {0, 3, 4}}));
}

TEST(Region, OffsetMovesColumnsByDxAndRowsByDy) {
    // An L with different distances for x and y, so that swapping the two would give another
    // picture.
    TRegion r = Drawn({"##", "#."});
    r.Offset(3, 1);
    EXPECT_EQ(Picture(r, 6, 3), (Rows{"......", "...##.", "...#.."}));
}

TEST(Region, RunsOfARowThatTouchOrOverlapBecomeOne) {
    // Given out of order, one inside another, one overlapping, one touching.
    const TRegion r(std::vector<TRun>{{1, 6, 8}, {0, 2, 3}, {1, 0, 5}, {1, 1, 2}, {1, 4, 6}});
    EXPECT_EQ(r.Runs(), (std::vector<TRun>{{0, 2, 3}, {1, 0, 8}}));
}

TEST(Region, FrameOfTouchingHalvesHasNoInnerLine) {
    std::vector<TRun> halves;
    for (std::int16_t y = 0; y < 4; ++y) {
        // The halves meet at column 3. Left as two runs, columns 2 and 3 would look like edges and
        // be framed.
        halves.push_back({y, 0, 3});
        halves.push_back({y, 3, 6});
    }
    const TRegion r(halves);
    EXPECT_EQ(r.Runs(), (std::vector<TRun>{{0, 0, 6}, {1, 0, 6}, {2, 0, 6}, {3, 0, 6}}));
    EXPECT_EQ(Picture(FrameRegion(r, 1, 1), 6, 4), (Rows{"######", "#....#", "#....#", "######"}));
}

struct CombineCase {
    const char* name;
    Rows a;
    Rows b;
    TCombineMode mode;
    Rows expected;
};
// GoogleTest finds this by the argument's type and prints the name for a failing case.
void PrintTo(const CombineCase& c, std::ostream* os) { *os << c.name; }

class CombineRows : public testing::TestWithParam<CombineCase> {};

TEST_P(CombineRows, KeepThePixelsTheModeAsksFor) {
    const CombineCase& c = GetParam();
    // The picture is as large as the expected one, so the expected rows must be wide and high
    // enough to show a stray pixel.
    const int w = static_cast<int>(c.expected[0].size());
    const int h = static_cast<int>(c.expected.size());
    EXPECT_EQ(Picture(CombineRgn(Drawn(c.a), Drawn(c.b), c.mode), w, h), c.expected);
}

// The cases vary which operand starts first and how many runs a row has, as both are walked
// together. In the union of two rows of two runs, 0 to 2 with 1 to 3 gives 0 to 3, while 5 to 6
// vanishes in 5 to 7. A row that only the second operand has adds nothing to a difference.
INSTANTIATE_TEST_SUITE_P(
    Operands, CombineRows,
    testing::Values(
        CombineCase{"UnionWithTheSecondLeftOfTheFirst", {".....###"}, {"###....."}, RGN_OR, {"###..###"}},
        CombineCase{"UnionOverlappingFromTheLeft", {"..####"}, {"####.."}, RGN_OR, {"######"}},
        CombineCase{"UnionOfRowsOfTwoRuns", {"##...##.", "#......."}, {".##..#..", "......##"}, RGN_OR,
                    {"###..##.", "#.....##"}},
        CombineCase{"DifferenceOfTwoRunsLessOne", {"####..####"}, {"..######.."}, RGN_DIFF, {"##......##"}},
        CombineCase{"DifferenceOfOneRunLessTwo", {"..######.."}, {"####..####"}, RGN_DIFF, {"....##...."}},
        CombineCase{"DifferenceKeepsRowsOnlyTheFirstHas", {"###", "###", "..."}, {"...", ".#.", "###"}, RGN_DIFF,
                    {"###", "#.#", "..."}}),
    RowName());

TEST(Region, QRegionHoldsExactlyTheRegionsPixels) {
    // One column and one row more than the shape, so that a pixel too many shows.
    const Rows shape{".##..#", "######", "..#..."};
    EXPECT_EQ(Picture(ToQRegion(Drawn(shape)), 7, 4), (Rows{".##..#.", "######.", "..#....", "......."}));
}

TEST(Region, FrameIsThePixelsWithANeighbourOutside) {
    EXPECT_EQ(Picture(FrameRegion(CreateRectRgn(0, 0, 5, 4), 1, 1), 5, 4),
              (std::vector<std::string>{"#####", "#...#", "#...#", "#####"}));
    // In a shape two columns wide each pixel has a neighbour outside, so the frame is the whole
    // shape.
    EXPECT_EQ(FrameRegion(CreateRectRgn(0, 0, 2, 5), 1, 1).Runs(), CreateRectRgn(0, 0, 2, 5).Runs());
    // On a rounded shape: exactly the pixels with a 4-neighbour outside.
    const TRegion round = CreateRoundRectRgn(0, 0, 40, 30, 18, 18);
    const TRegion frame = FrameRegion(round, 1, 1);
    // Starts and ends one pixel outside the 40 x 30 shape, so that a frame drawn around it instead
    // of in it would be found.
    for (int y = -1; y <= 30; ++y)
        for (int x = -1; x <= 40; ++x) {
            // In the shape, but not with all four neighbours in it; a diagonal neighbour outside
            // does not make an edge.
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
        // A region that was moved from still counts until it is destroyed, so there are two.
        EXPECT_EQ(TRegion::LiveCount(), before + 2);
    }
    EXPECT_EQ(TRegion::LiveCount(), before);
}

}  // namespace
