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

TEST(Color, PixelHasRedInTheLowByteOfAColor) {
    EXPECT_EQ(ColorToPixel(0x0080FFFF), 0xFFFFFF80u);
    EXPECT_EQ(ColorToPixel(clRed), kRed);
    EXPECT_EQ(ColorToPixel(clBlack), 0xFF000000u);
}

TEST(RasterOps, FillRectExcludesRightAndBottomAndClips) {
    TBitmap b = Filled(4, 3, 0xFF000000);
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
    BitBlt(dst, 1, 1, 5, 5, src, 0, 0, GetParam().rop);
    EXPECT_EQ(dst.Pixel(0, 0), 0xFF0F0F33u);
    EXPECT_EQ(dst.Pixel(1, 1), GetParam().expected);
    EXPECT_EQ(dst.Pixel(2, 2), GetParam().expected);
}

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
    EXPECT_EQ(dst.Pixel(3, 0), 0xFF000000u);
    CopyRect(dst, {2, 0, 4, 1}, src, {0, 0, 2, 1});
    EXPECT_EQ(dst.Pixel(3, 0), 0xFF000002u);
}

TEST(RasterOps, PatBltAndsThePatternFromTheBitmapOrigin) {
    TBitmap pattern(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pattern.Scanline(y)[x] = 0xFF000000u | (y << 8) | x;
    TBitmap b = Filled(20, 20, 0xFFFFFFFF);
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
    PaintRgn(b, r, clWhite);
    FrameRgn(b, r, clRed, 1, 1);
    const char* expected[] = {"......", ".####.", ".#oo#.", ".#oo#.", ".####."};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const char c = expected[y][x];
            EXPECT_EQ(b.Pixel(x, y), c == '#' ? kRed : c == 'o' ? 0xFFFFFFFFu : 0xFF000000u) << x << "," << y;
        }
}

TEST(Bitmap, LiveObjectsAreCounted) {
    const int before = TBitmap::LiveCount();
    {
        TBitmap a(2, 2);
        EXPECT_EQ(TBitmap::LiveCount(), before + 1);
    }
    EXPECT_EQ(TBitmap::LiveCount(), before);
}

}  // namespace
