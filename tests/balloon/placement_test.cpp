/*
 * Checks where a balloon lands around the cursor: which corner it takes, when a screen edge turns
 * it to the other side, and the exact rectangle that follows. PlaceAtCursorTest pins the plain
 * offsets, which the test without a screen then uses as its expectation. The grant tests chain two
 * placements, the first free of bounds and the second held to the bounds that BoundsFromGrant
 * derives from the window system's answer.
 */
#include "balloon/placement.h"

#include "balloon/balloongeometry.h"

#include <gtest/gtest.h>

#include <string>

#include "namedrow.h"

using namespace BalloonTypes;

namespace {

// Left, top, right and bottom, the last two exclusive: a 120 wide balloon starting at 520 ends at
// 640 and still fits.
constexpr Rect kScreen{0, 0, 640, 480};
// A second screen to the right of a 1024-pixel one.
constexpr Rect kRightScreen{1024, 0, 1664, 480};

struct PlaceCase {
    std::string name;
    std::int16_t width, height;
    Point cursor;
    TBalloonPosition position;
    Rect screen;
    TBalloonPosition corner;
    Point topLeft;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the type;
// without it a failure would dump the row's bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlaceBalloonTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBalloonTest, LandsOnTheFlippedSide) {
    const PlaceCase& c = GetParam();
    const TBalloonPlacement placed = PlaceBalloon(c.width, c.height, c.cursor, c.position, c.screen);
    EXPECT_EQ(placed.corner, c.corner);
    const Rect expected = MakeRect(c.topLeft.x, c.topLeft.y, c.topLeft.x + c.width, c.topLeft.y + c.height);
    EXPECT_EQ(placed.rect, expected);
}

// Each axis is decided by itself. Below right of x 519 the balloon spans 520 to 640 and fits; from
// 520 it would end at 641, so it goes left to 520 - 120 = 400, and its top is 100 because only
// below right adds a pixel. An axis flips at most once: 300 high at y 200 would end at 501, so it
// goes up to -100 and stays there, though that is off the top.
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
            Rect expected{0, 0, 120, 60};
            // PlaceAtCursor is given no screen and so cannot flip; a result equal to its rectangle
            // means PlaceBalloon did not flip either.
            PlaceAtCursor(expected, cursor, position);
            // The extra parentheses keep the macro from taking the comma inside the braces as the
            // start of another argument.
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
    PlaceAtCursor(r, {200, 100}, GetParam().corner);
    EXPECT_EQ(r, GetParam().placed);
}

// Above left, the cursor (200, 100) is the rectangle's right and bottom, so it starts at 200 - 120
// = 80 and 100 - 60 = 40. Below right it starts one further, at 201 and 101.
INSTANTIATE_TEST_SUITE_P(
    Corners, PlaceAtCursorTest,
    testing::Values(CursorCase{"AboveLeft", bpAboveLeft, {80, 40, 200, 100}},
                    CursorCase{"AboveRight", bpAboveRight, {200, 40, 320, 100}},
                    CursorCase{"BelowLeft", bpBelowLeft, {80, 100, 200, 160}},
                    CursorCase{"BelowRight", bpBelowRight, {201, 101, 321, 161}}),
    RowName{});

// Placed by its tip, a shadowed balloon's pointer ends at the cursor on
// every side, below right a pixel beyond it as ever, and flips as the whole
// window leaves the screen.
TEST(PlaceBalloonByItsTip, TheTipMeetsTheCursorInEveryCorner) {
    constexpr int kDepth = 8;
    const Point p{300, 200};
    for (const TBalloonPosition corner : {bpAboveLeft, bpAboveRight, bpBelowLeft, bpBelowRight}) {
        const TBalloonPlacement placed = PlaceBalloon(120, 60, p, corner, kScreen, kDepth);
        // Points[0] is the tip in the window's own coordinates, so the window's top left has to be
        // added before it can be compared with the cursor.
        const Point tip = CalcBalloonLayout(120, 60, kDepth, corner).Points[0];
        const int beyond = corner == bpBelowRight ? 1 : 0;
        EXPECT_EQ(OffsetPoint(tip, placed.rect.left, placed.rect.top), OffsetPoint(p, beyond, beyond)) << corner;
        EXPECT_EQ(placed.rect.Width(), 120);
        EXPECT_EQ(placed.rect.Height(), 60);
    }
    // 8 pixels from the right edge the shadow of a balloon on the right would leave it.
    EXPECT_EQ(PlaceBalloon(120, 60, {640 - 120 + 7, 100}, bpAboveRight, kScreen, kDepth).corner, bpAboveLeft);
    // A window starting at the cursor ends at exactly 640 here and at 647 in the call above. That
    // is too far by less than the shadow's 8 pixels, so losing even part of the shadow is enough
    // to flip it.
    EXPECT_EQ(PlaceBalloon(120, 60, {640 - 120, 100}, bpAboveRight, kScreen, kDepth).corner, bpAboveRight);
}

// What a compositor granted a 274 x 82 popup asked for on the preferred side
// of the cursor, as KWin and mutter flip and slide, and where the balloon
// then goes: to the side the compositor left room on, with its tip at the
// cursor.
struct GrantCase {
    std::string name;
    Point cursor;
    TBalloonPosition position;
    Rect granted;
    TBalloonPosition corner;
    Point topLeft;
};

void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.name; }

class PlaceAsGrantedTest : public testing::TestWithParam<GrantCase> {};

TEST_P(PlaceAsGrantedTest, TakesTheSideTheWindowSystemLeftRoomOn) {
    const GrantCase& c = GetParam();
    const Rect asked = PlaceBalloon(274, 82, c.cursor, c.position, std::nullopt).rect;
    // The granted rectangle is not itself the answer: it only yields bounds, and PlaceBalloon
    // works out the side and the exact spot again from the cursor.
    const TBalloonPlacement placed = PlaceBalloon(274, 82, c.cursor, c.position, BoundsFromGrant(asked, c.granted));
    EXPECT_EQ(placed.corner, c.corner);
    EXPECT_EQ(placed.rect, MakeRect(c.topLeft.x, c.topLeft.y, c.topLeft.x + 274, c.topLeft.y + 82));
}

// Asked below right of (1000, 300), the popup would start at 1001. A grant at 750 was slid back to
// end at 1024, so the right lacked room and the balloon goes left to 1000 - 274 = 726. A grant one
// pixel off, 301 for 300, counts as given where asked, and the balloon still lands at 300.
INSTANTIATE_TEST_SUITE_P(
    Compositors, PlaceAsGrantedTest,
    testing::Values(
        GrantCase{"LeftWhereAsked", {300, 300}, bpBelowRight, {301, 301, 575, 383}, bpBelowRight, {301, 301}},
        GrantCase{"APixelOffIsTheWindowSystemsRounding", {300, 300}, bpAboveRight, {301, 218, 575, 300}, bpAboveRight, {300, 218}},
        GrantCase{"FlippedAtTheRightEdge", {1000, 300}, bpBelowRight, {726, 301, 1000, 383}, bpBelowLeft, {726, 300}},
        GrantCase{"FlippedAtTheBottomEdge", {300, 740}, bpBelowRight, {301, 658, 575, 740}, bpAboveRight, {300, 658}},
        GrantCase{"FlippedInTheCorner", {1000, 740}, bpBelowRight, {726, 658, 1000, 740}, bpAboveLeft, {726, 658}},
        GrantCase{"FlippedAtTheOrigin", {50, 30}, bpAboveLeft, {51, 31, 325, 113}, bpBelowRight, {51, 31}},
        GrantCase{"SlidFromTheRightEdgeFlips", {1000, 300}, bpBelowRight, {750, 301, 1024, 383}, bpBelowLeft, {726, 300}},
        GrantCase{"SlidFromTheBottomEdgeFlips", {300, 740}, bpBelowRight, {301, 686, 575, 768}, bpAboveRight, {300, 658}},
        GrantCase{"SlidFromTheLeftEdgeFlips", {100, 300}, bpAboveLeft, {0, 218, 274, 300}, bpAboveRight, {100, 218}},
        GrantCase{"SlidFromTheTopEdgeFlips", {300, 40}, bpAboveRight, {300, 0, 574, 82}, bpBelowRight, {301, 41}}),
    RowName{});

struct CentredCase {
    std::string name;
    Rect window;
    int width, height;
    Rect bounds;
};

void PrintTo(const CentredCase& c, std::ostream* os) { *os << c.name; }

class CentredBoundsTest : public testing::TestWithParam<CentredCase> {};

TEST_P(CentredBoundsTest, PutsTheWindowInTheMiddle) {
    const CentredCase& c = GetParam();
    EXPECT_EQ(CentredBounds(c.window, c.width, c.height), c.bounds);
}

// Half the spare room goes left of and above the window, rounded towards zero: 1024 - 381 = 643
// gives 321, so left is -321 and right 703. A width of 400 has 19 to spare, 9 on the left and 10
// on the right. A width of 300 is 81 short, which gives 40, so its left edge lies inside the
// window.
INSTANTIATE_TEST_SUITE_P(
    Screens, CentredBoundsTest,
    testing::Values(CentredCase{"LargerScreen", {0, 0, 381, 219}, 1024, 768, {-321, -274, 703, 494}},
                    CentredCase{"OddRoomLeavesThePixelRightAndBelow", {100, 50, 481, 269}, 400, 220, {91, 50, 491, 270}},
                    CentredCase{"ScreenSmallerThanTheWindow", {0, 0, 381, 219}, 300, 200, {40, 9, 340, 209}}),
    RowName{});

}  // namespace
