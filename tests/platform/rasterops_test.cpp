/*
 * Bitmaps a few pixels in size are filled by hand, put through one or two drawing calls and read
 * back with Pixel, so that a wrong edge, offset or bit operation shows as an exact 32-bit value.
 * Filled gives opaque starting pictures, and Translucent a single pixel of a bitmap with alpha.
 * The raster operations run from two tables, BltCase for opaque bitmaps and BeneathCase for
 * bitmaps with alpha. PatRgn is held against what PatBlt leaves, so its test relies on PatBlt
 * being right. The last tests turn to TBitmap itself: its size under a scale, its transparent
 * start and its count of live objects.
 */
#include "platform/rasterops.h"

#include <gtest/gtest.h>

#include "namedrow.h"

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;

TBitmap Filled(int w, int h, std::uint32_t pixel) {
    TBitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.Scanline(y)[x] = pixel;
    return b;
}

// From the high byte down, 0x0080FFFF holds blue 0x80, green 0xFF and red 0xFF; the pixel holds
// them the other way round under an alpha of 0xFF, which gives 0xFFFFFF80.
TEST(Color, PixelHasRedInTheLowByteOfAColor) {
    EXPECT_EQ(ColorToPixel(0x0080FFFF), 0xFFFFFF80u);
    EXPECT_EQ(ColorToPixel(clRed), kRed);
    EXPECT_EQ(ColorToPixel(clBlack), 0xFF000000u);
}

TEST(RasterOps, FillRectExcludesRightAndBottomAndClips) {
    TBitmap b = Filled(4, 3, 0xFF000000);
    // Clipped to the 4 by 3 bitmap, the rectangle leaves columns 0 and 1 of rows 1 and 2; its
    // right edge, 2, is itself left out.
    FillRect(b, {-2, 1, 2, 9}, clRed);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Pixel(x, y), (y >= 1 && x < 2) ? kRed : 0xFF000000u) << x << "," << y;
    SetPixel(b, 4, 0, clRed);  // outside: nothing
    SetPixel(b, 3, 0, clRed);
    EXPECT_EQ(b.Pixel(3, 0), kRed);
}

struct BltCase {
    const char* name;
    TRop rop;
    std::uint32_t expected;
};

class BitBltOps : public testing::TestWithParam<BltCase> {};

TEST_P(BitBltOps, CombineSourceAndDestination) {
    TBitmap dst = Filled(3, 3, 0xFF0F0F33);
    const TBitmap src = Filled(3, 3, 0xFF00FF11);
    // Only 2 by 2 of the 5 by 5 pixels asked for fit from (1, 1), so (2, 2) is the last one
    // combined and (0, 0) keeps its value.
    BitBlt(dst, 1, 1, 5, 5, src, 0, 0, GetParam().rop);
    EXPECT_EQ(dst.Pixel(0, 0), 0xFF0F0F33u);
    EXPECT_EQ(dst.Pixel(1, 1), GetParam().expected);
    EXPECT_EQ(dst.Pixel(2, 2), GetParam().expected);
}

// 0x0F0F33 with 0x00FF11 gives 0x0FFF33 by OR and 0x000F11 by AND. The alpha is 0xFF on both
// sides, so it stays 0xFF under all three operations.
INSTANTIATE_TEST_SUITE_P(Rops, BitBltOps,
                         testing::Values(BltCase{"SrcCopy", SRCCOPY, 0xFF00FF11},
                                         BltCase{"SrcPaint", SRCPAINT, 0xFF0FFF33},
                                         BltCase{"SrcAnd", SRCAND, 0xFF000F11}),
                         RowName{});

TEST(RasterOps, BitBltClipsBothBitmapsTogether) {
    TBitmap dst = Filled(4, 1, 0xFF000000);
    TBitmap src(4, 1);
    for (int x = 0; x < 4; ++x) src.Scanline(0)[x] = 0xFF000000u + x + 1;
    BitBlt(dst, -1, 0, 4, 1, src, 0, 0, SRCCOPY);  // source pixel 1 lands at 0
    EXPECT_EQ(dst.Pixel(0, 0), 0xFF000002u);
    EXPECT_EQ(dst.Pixel(2, 0), 0xFF000004u);
    // The shift to the left leaves three source pixels for columns 0 to 2, so column 3 keeps its
    // black.
    EXPECT_EQ(dst.Pixel(3, 0), 0xFF000000u);
    // Source columns 0 and 1 go to columns 2 and 3, so column 3 now holds the second source pixel.
    CopyRect(dst, {2, 0, 4, 1}, src, {0, 0, 2, 1});
    EXPECT_EQ(dst.Pixel(3, 0), 0xFF000002u);
}

TEST(RasterOps, PatBltAndsThePatternFromTheBitmapOrigin) {
    TBitmap pattern(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pattern.Scanline(y)[x] = 0xFF000000u | (y << 8) | x;
    TBitmap b = Filled(20, 20, 0xFFFFFFFF);
    // White under AND leaves the pattern's own value, which names its row and column. The
    // rectangle starts off the multiples of 8, so its first pixel must be cell (3, 5) and not (0,
    // 0), and at 16 by 13 it makes the pattern wrap both ways.
    PatBlt(b, {3, 5, 19, 18}, pattern, DPa);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool in = x >= 3 && x < 19 && y >= 5 && y < 18;
            EXPECT_EQ(b.Pixel(x, y), in ? pattern.Pixel(x % 8, y % 8) : 0xFFFFFFFFu) << x << "," << y;
        }
}

TEST(RasterOps, PaintAndFrameARegion) {
    TBitmap b = Filled(6, 5, 0xFF000000);
    const TRegion r = CreateRectRgn(1, 1, 5, 5);
    // Painting comes first because the frame lies inside the region and would be covered by it.
    PaintRgn(b, r, clWhite);
    FrameRgn(b, r, clRed, 1, 1);
    const char* expected[] = {"......", ".####.", ".#oo#.", ".#oo#.", ".####."};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const char c = expected[y][x];
            EXPECT_EQ(b.Pixel(x, y), c == '#' ? kRed : c == 'o' ? 0xFFFFFFFFu : 0xFF000000u) << x << "," << y;
        }
}

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhitePixel = 0xFFFFFFFFu;
constexpr std::uint32_t kClear = 0x00000000u;

TBitmap Translucent(std::uint32_t pixel) {
    TBitmap b(1, 1, {.alpha = true});
    b.Scanline(0)[0] = pixel;
    return b;
}

// A transparent pixel stands for the screen beneath: each operation must give
// what it would give over any pixel there.
struct BeneathCase {
    const char* name;
    std::uint32_t dst;
    std::uint32_t src;
    TRop rop;
    std::uint32_t expected;
};

class RasterOpsBeneath : public testing::TestWithParam<BeneathCase> {};

TEST_P(RasterOpsBeneath, TransparentPixelsStandForWhatLiesBeneath) {
    TBitmap dst = Translucent(GetParam().dst);
    const TBitmap src = Translucent(GetParam().src);
    BitBlt(dst, 0, 0, 1, 1, src, 0, 0, GetParam().rop);
    EXPECT_EQ(dst.Pixel(0, 0), GetParam().expected);
}

// AND with black gives black and OR with white gives white over any screen pixel, so those results
// turn opaque; AND with white and OR with black change nothing, so the pixel stays transparent.
INSTANTIATE_TEST_SUITE_P(
    Rops, RasterOpsBeneath,
    testing::Values(BeneathCase{"AndBlackCovers", kClear, kBlack, SRCAND, kBlack},
                    BeneathCase{"AndWhiteKeeps", kClear, kWhitePixel, SRCAND, kClear},
                    BeneathCase{"OrWhiteCovers", kClear, kWhitePixel, SRCPAINT, kWhitePixel},
                    BeneathCase{"OrBlackKeeps", kClear, kBlack, SRCPAINT, kClear},
                    BeneathCase{"TransparentSourceAndsNothing", kRed, kClear, SRCAND, kRed},
                    BeneathCase{"TransparentSourceOrsNothing", kRed, kClear, SRCPAINT, kRed},
                    BeneathCase{"OpaquePixelsCombineAsBits", 0xFF0F0F33, 0xFF00FF11, SRCAND, 0xFF000F11},
                    BeneathCase{"CopyTakesTheAlpha", kRed, kClear, SRCCOPY, kClear}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RasterOps, PatBltOverTransparentPixelsBlackensOnlyThePatternsBlackCells) {
    TBitmap pattern(2, 1);
    pattern.Scanline(0)[0] = kBlack;
    pattern.Scanline(0)[1] = kWhitePixel;
    TBitmap b(4, 1, {.alpha = true});
    // The two-cell pattern repeats twice: columns 0 and 2 turn opaque black, while 1 and 3 stay
    // transparent.
    PatBlt(b, {0, 0, 4, 1}, pattern, DPa);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Pixel(x, 0), x % 2 ? kClear : kBlack) << x;
}

// Over a region's runs as PatBlt over the whole bitmap, wherever the region
// lies, parts of it outside the bitmap too, its runs starting at each column
// of the pattern; elsewhere nothing changes.
TEST(RasterOps, PatRgnAndsThePatternAsPatBltWithinTheRegion) {
    TBitmap pattern(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) pattern.Scanline(y)[x] = (x + y) % 2 ? kWhitePixel : 0xFF000000u | (y << 8) | x;
    // The rounded rectangle begins left of and above the bitmap and the other runs past its right
    // and bottom edges, so all four sides need clipping.
    const TRegion corner = CombineRgn(CreateRoundRectRgn(-4, -3, 14, 9, 8, 8), CreateRectRgn(7, 5, 30, 20), RGN_OR);
    // Gives row 10, the bitmap's last, two separate runs, from columns 2 and 7; they begin at
    // cells 2 and 1 of a pattern three wide.
    const TRegion rgn = CombineRgn(corner, CreateRectRgn(2, 10, 4, 11), RGN_OR);
    for (const bool alpha : {false, true}) {
        TBitmap b(16, 11, {.alpha = alpha});
        TBitmap all(16, 11, {.alpha = alpha});
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                b.Scanline(y)[x] = all.Scanline(y)[x] = alpha && x % 3 == 0 ? kClear : 0xFF808080u + x * 0x10001u + y;
        // A deep copy, so it keeps the pixels from before PatRgn for the check outside the region.
        const QImage before = b.Image().copy();
        PatRgn(b, rgn, pattern, DPa);
        PatBlt(all, {0, 0, 16, 11}, pattern, DPa);
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                ASSERT_EQ(b.Pixel(x, y), rgn.Contains(x, y) ? all.Pixel(x, y) : before.pixel(x, y))
                    << x << "," << y << (alpha ? " with alpha" : "");
    }
}

TEST(Bitmap, HoldsScaleTimesItsLogicalSizeInPixels) {
    const TBitmap doubled(10, 7, {.scale = 2});
    EXPECT_EQ(doubled.Width(), 20);
    EXPECT_EQ(doubled.Height(), 14);
    EXPECT_EQ(doubled.LogicalWidth(), 10);
    EXPECT_EQ(doubled.Image().devicePixelRatio(), 2);
    // As Qt sizes a window's surface: each side rounded.
    const TBitmap quarter(10, 7, {.scale = 1.25});
    // 10 times 1.25 is 12.5 and rounds up to 13; 7 times 1.25 is 8.75 and gives 9.
    EXPECT_EQ(quarter.Width(), 13);
    EXPECT_EQ(quarter.Height(), 9);
    EXPECT_EQ(quarter.Format(), (TBitmapFormat{false, 1.25}));
}

TEST(Bitmap, WithAlphaStartsTransparent) {
    const TBitmap b(3, 2, {.alpha = true, .scale = 2});
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) EXPECT_EQ(b.Pixel(x, y), kClear) << x << "," << y;
    EXPECT_TRUE(b.Format().alpha);
}

TEST(Bitmap, LiveObjectsAreCounted) {
    // Only the difference is checked, so bitmaps alive elsewhere do not matter.
    const int before = TBitmap::LiveCount();
    {
        TBitmap a(2, 2);
        EXPECT_EQ(TBitmap::LiveCount(), before + 1);
    }
    EXPECT_EQ(TBitmap::LiveCount(), before);
}

}  // namespace
