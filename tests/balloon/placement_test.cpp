/*
 * Pins down where a balloon window lands for a given size, cursor, preferred side and screen.
 * PlaceBalloon starts from the preferred side and flips each axis separately when the rectangle
 * would cross a screen edge, then reports both the corner it used and the rectangle. Without a
 * screen it must agree with PlaceAtCursor, which has a table of its own further down, so the
 * expected values there rest on a function that is tested separately.
 */
#include "balloon/placement.h"

#include <gtest/gtest.h>

#include <string>

#include "namedrow.h"

using namespace BalloonTypes;

namespace {

// Right and bottom are exclusive ends: a balloon whose right side equals 640 still fits, and 641
// is one pixel too far.
constexpr Rect kScreen{0, 0, 640, 480};
// A second screen to the right of a 1024-pixel one.
constexpr Rect kRightScreen{1024, 0, 1664, 480};

struct PlaceCase {
    std::string name;
    std::int16_t width, height;
    Point cursor;
    // The side asked for; corner below is the side the balloon ends on after any flips.
    TBalloonPosition position;
    Rect screen;
    TBalloonPosition corner;
    // Includes the one-pixel gap of the below-right side, so a cursor at 100,100 gives 101,101
    // there but 100,100 less the balloon's size for above-left.
    Point topLeft;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlaceBalloonTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBalloonTest, LandsOnTheFlippedSide) {
    const PlaceCase& c = GetParam();
    const TBalloonPlacement placed = PlaceBalloon(c.width, c.height, c.cursor, c.position, c.screen);
    EXPECT_EQ(placed.corner, c.corner);
    // The row gives only a top left; adding the requested size also proves that flipping moves the
    // balloon without resizing it.
    const Rect expected = MakeRect(c.topLeft.x, c.topLeft.y, c.topLeft.x + c.width, c.topLeft.y + c.height);
    EXPECT_EQ(placed.rect, expected);
}

// With the cursor at x 519 a 120-wide balloon runs from 520 to 640 and fits; at 520 it would end
// at 641, so it goes left and starts at 520 - 120 = 400. A flip is not taken back when the other
// side is too small as well: 300 high from y 200 would end at 501, so it goes up and starts at
// -100. When both sides of an axis are out of bounds at the cursor's position off the screen,
// below and right win.
INSTANTIATE_TEST_SUITE_P(
    Screen640x480, PlaceBalloonTest,
    testing::Values(
        PlaceCase{"BelowRightFits", 120, 60, {100, 100}, bpBelowRight, kScreen, bpBelowRight, {101, 101}},
        PlaceCase{"BelowRightInCornerFlipsBoth", 120, 60, {600, 450}, bpBelowRight, kScreen, bpAboveLeft, {480, 390}},
        PlaceCase{"EndingAtRightEdgeFits", 120, 60, {519, 100}, bpBelowRight, kScreen, bpBelowRight, {520, 101}},
        PlaceCase{"OnePastRightEdgeFlipsLeft", 120, 60, {520, 100}, bpBelowRight, kScreen, bpBelowLeft, {400, 100}},
        PlaceCase{"EndingAtBottomEdgeFits", 120, 60, {100, 419}, bpBelowRight, kScreen, bpBelowRight, {101, 420}},
        PlaceCase{"StartingAtTopEdgeFits", 120, 60, {100, 60}, bpAboveRight, kScreen, bpAboveRight, {100, 0}},
        PlaceCase{"StartingAtLeftEdgeFits", 120, 60, {120, 100}, bpAboveLeft, kScreen, bpAboveLeft, {0, 40}},
        // Both tests of an axis hold only for a cursor off the screen's rectangle.
        PlaceCase{"TallerThanScreenFromAboveItBelowWins", 120, 500, {100, -10}, bpBelowRight, kScreen, bpBelowRight, {101, -9}},
        PlaceCase{"WiderThanScreenFromLeftOfItRightWins", 700, 60, {-10, 100}, bpBelowRight, kScreen, bpBelowRight, {-9, 101}},
        PlaceCase{"AboveLeftOffLeftFlipsRight", 120, 60, {100, 100}, bpAboveLeft, kScreen, bpAboveRight, {100, 40}},
        PlaceCase{"AboveLeftNearOriginFlipsBoth", 120, 60, {50, 30}, bpAboveLeft, kScreen, bpBelowRight, {51, 31}},
        PlaceCase{"AboveRightFits", 120, 60, {100, 100}, bpAboveRight, kScreen, bpAboveRight, {100, 40}},
        PlaceCase{"BelowLeftFits", 120, 60, {300, 100}, bpBelowLeft, kScreen, bpBelowLeft, {180, 100}},
        PlaceCase{"TallFlipsUpAndFallsOffTop", 120, 300, {300, 200}, bpBelowRight, kScreen, bpAboveRight, {300, -100}},
        PlaceCase{"TallAboveOffTopFlipsDown", 120, 500, {300, 200}, bpAboveRight, kScreen, bpBelowRight, {301, 201}},
        PlaceCase{"SecondScreenFlipsAtItsOwnRightEdge", 120, 60, {1600, 100}, bpBelowRight, kRightScreen, bpBelowLeft, {1480, 100}},
        PlaceCase{"SecondScreenFlipsAtItsOwnLeftEdge", 120, 60, {1050, 100}, bpAboveLeft, kRightScreen, bpAboveRight, {1050, 40}},
        PlaceCase{"SecondScreenFitsWhereFirstWouldNot", 120, 60, {1100, 100}, bpBelowRight, kRightScreen, bpBelowRight, {1101, 101}}),
    RowName{});

// Where a window system places popups itself, nothing is flipped: a balloon
// in the screen's corner or beyond its origin keeps the side it prefers.
TEST(PlaceBalloonWithoutAScreen, KeepsThePreferredSide) {
    for (const TBalloonPosition position : {bpAboveLeft, bpAboveRight, bpBelowLeft, bpBelowRight})
        for (const Point cursor : {Point{600, 450}, Point{10, 10}, Point{-50, 2000}}) {
            // Only the size matters here, since PlaceAtCursor moves the rectangle to the cursor.
            Rect expected{0, 0, 120, 60};
            PlaceAtCursor(expected, cursor, position);
            EXPECT_EQ(PlaceBalloon(120, 60, cursor, position, std::nullopt), (TBalloonPlacement{position, expected}))
                << position << " at " << cursor.x << "," << cursor.y;
        }
}

struct CursorCase {
    std::string name;
    TBalloonPosition corner;
    Rect placed;
};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class PlaceAtCursorTest : public testing::TestWithParam<CursorCase> {};

// Only the below-right corner keeps a pixel between the cursor and the window.
TEST_P(PlaceAtCursorTest, TouchesTheCursorFromItsCorner) {
    Rect r{0, 0, 120, 60};
    // The rectangle is changed in place: its size is kept and its old position at the origin has
    // no influence.
    PlaceAtCursor(r, {200, 100}, GetParam().corner);
    EXPECT_EQ(r, GetParam().placed);
}

// The cursor is at 200,100. Above-left ends exactly there, so it starts at 200 - 120 = 80 and 100
// - 60 = 40, while below-right starts one pixel further on, at 201,101.
INSTANTIATE_TEST_SUITE_P(
    Corners, PlaceAtCursorTest,
    testing::Values(CursorCase{"AboveLeft", bpAboveLeft, {80, 40, 200, 100}},
                    CursorCase{"AboveRight", bpAboveRight, {200, 40, 320, 100}},
                    CursorCase{"BelowLeft", bpBelowLeft, {80, 100, 200, 160}},
                    CursorCase{"BelowRight", bpBelowRight, {201, 101, 321, 161}}),
    RowName{});

}  // namespace
