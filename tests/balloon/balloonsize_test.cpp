/*
 * Checks the arithmetic between a caption's measured text and its window, in both directions.
 * BalloonSizeForText goes from text to window size, and BalloonTextWidth from the room beside the
 * cursor to the widest text allowed. Both run from tables of plain numbers, with no window or
 * font.
 */
#include "balloon/balloonsize.h"

#include <gtest/gtest.h>

#include "namedrow.h"

namespace {

struct SizeCase {
    const char* name;
    Rect measured;
    TShadowDepth depth;
    TBalloonSize size;
};

class BalloonSizeForCaption : public testing::TestWithParam<SizeCase> {};

TEST_P(BalloonSizeForCaption, AddsDecorationPointerAndShadow) {
    EXPECT_EQ(BalloonSizeForText(GetParam().measured, GetParam().depth), GetParam().size);
}

// The rows agree with a width of text + 33 + depth, at least 59, and a height of text + 38 +
// depth. So 59 by 14 at depth 8 gives 100 by 60, while a width of 10 gives 51 and is raised to 59.
INSTANTIATE_TEST_SUITE_P(Captions, BalloonSizeForCaption,
                         testing::Values(SizeCase{"FirstLayoutWindow", {0, 0, 59, 14}, 8, {100, 60}},
                                         SizeCase{"NarrowCaptionGetsMinimumWidth", {0, 0, 10, 14}, 8, {59, 60}},
                                         SizeCase{"NoShadow", {0, 0, 26, 19}, 0, {59, 57}},
                                         SizeCase{"EmptyCaption", {0, 0, 0, 0}, 16, {59, 54}}),
                         RowName{});

struct WidthCase {
    const char* name;
    int cursorX, screenLeft, screenWidth;
    TShadowDepth depth;
    int maxWidthPixels;
    int textWidth;
};

class BalloonTextWidthBesideCursor : public testing::TestWithParam<WidthCase> {};

TEST_P(BalloonTextWidthBesideCursor, IsTheLimitLessTheDecoration) {
    const WidthCase& c = GetParam();
    EXPECT_EQ(BalloonTextWidth(c.cursorX, c.screenLeft, c.screenWidth, c.depth, c.maxWidthPixels), c.textWidth);
}

// The wider side of the cursor counts, capped by the maximum, less 33 and the depth. At 2200 on
// the second screen the left has 2200 - 1024 = 1176 and the right only 104. With no room the
// result is negative, not clamped to 0.
INSTANTIATE_TEST_SUITE_P(
    Cursors, BalloonTextWidthBesideCursor,
    testing::Values(WidthCase{"MaxWidthBelowRoom", 100, 0, 640, 8, 160, 119},
                    WidthCase{"RoomOnTheRight", 100, 0, 640, 8, 5000, 540 - 41},
                    WidthCase{"RoomOnTheLeft", 600, 0, 640, 8, 5000, 600 - 41},
                    WidthCase{"SecondScreen", 1100, 1024, 1280, 0, 5000, 1204 - 33},
                    WidthCase{"SecondScreenRoomOnTheLeft", 2200, 1024, 1280, 0, 5000, 1176 - 33},
                    WidthCase{"NoRoomAtAll", 0, 0, 0, 0, 160, -33}),
    RowName{});

}  // namespace
