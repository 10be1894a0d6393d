#include "balloon/balloonpaint.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <new>

#include "balloon/balloonsize.h"
#include "balloon/shadepattern.h"
#include "namedrow.h"
#include "support/balloonseams.h"
#include "platform/drawtext.h"
#include "platform/exitprocs.h"

using namespace BalloonTypes;

namespace {

constexpr int kW = 100;
constexpr int kH = 60;
constexpr TColor kFill = 0x0080FFFF;
constexpr TColor kFrame = clBlue;

// Never black, never the fill or the frame.
std::uint32_t Background(int x, int y) { return 0xFF000040u | (x * 2 << 16) | (y * 3 << 8); }

TBitmap BackgroundBitmap() {
    TBitmap b(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) b.Scanline(y)[x] = Background(x, y);
    return b;
}

TBalloonLook Look(TShadowDepth depth, TBalloonShadowStyle style, TBalloonShape shape = bsRoundRect) {
    TBalloonLook look;
    look.ShadowDepth = depth;
    look.ShadowStyle = style;
    look.Shape = shape;
    look.Corner = bpBelowRight;
    look.FillColor = kFill;
    look.FrameColor = kFrame;
    look.Font = QFont("DejaVu Sans");
    look.Font.setPixelSize(11);
    look.TextColor = clBlack;
    return look;
}

bool InRect(Rect r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

class BalloonPaint : public testing::Test {
protected:
    static void SetUpTestSuite() { CreateShadePattern(); }
    static void TearDownTestSuite() { RunExitProcs(); }
    void TearDown() override { ResetBalloonSeams(); }

    // Checks every pixel of a picture painted over Background with look.
    void ExpectPicture(const TBitmap& picture, const TBalloonLook& look, bool captionInk) {
        const TBalloonLayout layout = CalcBalloonLayout(kW, kH, look.ShadowDepth, look.Corner);
        const TRegion balloon = CreateBalloonRegion(layout.BodyRect, layout.Points, 0, look.Shape);
        const TRegion shadow = CreateBalloonRegion(layout.BodyRect, layout.Points, look.ShadowDepth, look.Shape);
        const TRegion frame = FrameRegion(balloon, 1, 1);
        int ink = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const std::uint32_t p = picture.Pixel(x, y);
                const std::uint32_t black = 0xFF000000u;
                if (frame.Contains(x, y)) {
                    ASSERT_EQ(p, ColorToPixel(kFrame)) << "outline " << x << "," << y;
                } else if (balloon.Contains(x, y)) {
                    if (p != ColorToPixel(kFill)) {
                        ASSERT_TRUE(InRect(layout.TextRect, x, y)) << "ink outside the text " << x << "," << y;
                        ++ink;
                    }
                } else if (look.ShadowDepth > 0 && shadow.Contains(x, y)) {
                    const bool dark = look.ShadowStyle == ssSolid || (x + y) % 2 == 0;
                    ASSERT_EQ(p, dark ? black : Background(x, y)) << "shadow " << x << "," << y;
                } else {
                    ASSERT_EQ(p, Background(x, y)) << "outside " << x << "," << y;
                }
            }
        EXPECT_EQ(ink > 0, captionInk);
    }
};

struct LookCase {
    const char* name;
    TShadowDepth depth;
    TBalloonShadowStyle style;
    TBalloonShape shape;
};

class BalloonPaintLooks : public BalloonPaint, public testing::WithParamInterface<LookCase> {};

TEST_P(BalloonPaintLooks, ComposesBackgroundShadowBalloonAndCaption) {
    const TBalloonLook look = Look(GetParam().depth, GetParam().style, GetParam().shape);
    TBitmap surface = BackgroundBitmap();
    PaintBalloon(surface, look, "Un essai");
    ExpectPicture(surface, look, true);
}

TEST_P(BalloonPaintLooks, RepaintingOverItsOwnPictureChangesNothing) {
    const TBalloonLook look = Look(GetParam().depth, GetParam().style, GetParam().shape);
    TBitmap surface = BackgroundBitmap();
    PaintBalloon(surface, look, "Un essai");
    const QImage first = surface.Image().copy();
    PaintBalloon(surface, look, "Un essai");
    EXPECT_EQ(surface.Image(), first);
}

INSTANTIATE_TEST_SUITE_P(Looks, BalloonPaintLooks,
                         testing::Values(LookCase{"Shaded", 8, ssShaded, bsRoundRect},
                                         LookCase{"Solid", 8, ssSolid, bsRoundRect},
                                         LookCase{"ShadedSquare", 16, ssShaded, bsRectangle},
                                         LookCase{"NoShadowShaded", 0, ssShaded, bsRoundRect},
                                         LookCase{"NoShadowSolid", 0, ssSolid, bsRectangle}),
                         RowName{});

TEST_F(BalloonPaint, EmptyCaptionLeavesTheBodyPlain) {
    const TBalloonLook look = Look(8, ssShaded);
    TBitmap surface = BackgroundBitmap();
    PaintBalloon(surface, look, "");
    ExpectPicture(surface, look, false);
}

TEST_F(BalloonPaint, LeavesNoBitmapOrRegion) {
    TBitmap surface = BackgroundBitmap();
    const int bitmaps = TBitmap::LiveCount();
    const int regions = TRegion::LiveCount();
    PaintBalloon(surface, Look(8, ssShaded), "Un essai");
    EXPECT_EQ(TBitmap::LiveCount(), bitmaps);
    EXPECT_EQ(TRegion::LiveCount(), regions);
}

int bitmaps_to_fail_after = 0;

TEST_F(BalloonPaint, LeavesNoBitmapWhenABitmapCannotBeHad) {
    TBitmap surface = BackgroundBitmap();
    const QImage before = surface.Image().copy();
    const int bitmaps = TBitmap::LiveCount();
    for (int made : {0, 1, 2}) {
        bitmaps_to_fail_after = made;
        SetBitmapProbe([] {
            if (bitmaps_to_fail_after-- == 0) throw std::bad_alloc();
        });
        EXPECT_THROW(PaintBalloon(surface, Look(8, ssShaded), "Un essai"), std::bad_alloc) << made;
        EXPECT_EQ(TBitmap::LiveCount(), bitmaps) << made;
        EXPECT_EQ(TRegion::LiveCount(), 0) << made;
    }
    EXPECT_EQ(surface.Image(), before);
}

bool HasInk(const TBitmap& picture, Rect r, TColor fill) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (picture.Pixel(x, y) != ColorToPixel(fill)) return true;
    return false;
}

// The caption drawn in the window sized for it keeps the measured lines, and
// is drawn with them: its last measured line has ink.
TEST_F(BalloonPaint, SizedWindowHoldsTheCaptionAsMeasured) {
    const TBalloonLook look = Look(8, ssShaded);
    for (const char* caption : {"Ok", "Tapez l'ancien numéro à huit chiffres", "Fermer\rla fenêtre",
                                "Anticonstitutionnellement long"}) {
        const QString text = QString::fromUtf8(caption);
        const TBalloonSize size = CalcBalloonSize(look.Font, text, 100, 0, 640, 8, 160);
        const TBalloonLayout layout = CalcBalloonLayout(size.Width, size.Height, 8, look.Corner);
        const Rect drawn = CalcTextRect(look.Font, text, layout.TextRect, DT_WORDBREAK);
        EXPECT_LE(drawn.right, layout.TextRect.right) << caption;
        EXPECT_EQ(drawn.bottom, layout.TextRect.bottom - 1) << caption;
        TBitmap surface(size.Width, size.Height);
        PaintBalloon(surface, look, text);
        const int lastLineTop = drawn.bottom - QFontMetrics(look.Font).height();
        EXPECT_TRUE(HasInk(surface, {layout.TextRect.left, static_cast<std::int16_t>(lastLineTop),
                                     layout.TextRect.right, drawn.bottom}, look.FillColor))
            << caption;
    }
}

}  // namespace
