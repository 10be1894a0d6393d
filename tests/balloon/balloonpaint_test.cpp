/*
 * Paints a balloon picture into in-memory bitmaps and checks the result pixel by pixel. The tests
 * start from a patterned or transparent surface made by BackgroundBitmap, paint on it with
 * PaintBalloon or a kept TBalloonCanvas, and compare the outcome either with regions recomputed in
 * ExpectPicture or with a second picture painted another way. Parameterised tests run the same
 * checks for combinations of look and surface. Others count live bitmaps and regions, and make
 * bitmap creation fail at chosen points. The shade pattern has to exist before the first paint, so
 * the fixture creates it for the whole suite.
 */
#include "balloon/balloonpaint.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <new>
#include <string>
#include <tuple>

#include "balloon/balloonsize.h"
#include "balloon/shadepattern.h"
#include "namedrow.h"
#include "platform/devicepixels.h"
#include "support/balloonseams.h"
#include "platform/drawtext.h"
#include "platform/exitprocs.h"
#include "platform/rasterops.h"
#ifdef TERNAVEL_COUNTS_HEAP
#include "support/malloccounter.h"
#endif

using namespace BalloonTypes;

namespace {

constexpr int kW = 100;
constexpr int kH = 60;
// Held as a TColor, so the tests pass it through ColorToPixel before comparing it with a pixel of
// a picture.
constexpr TColor kFill = 0x0080FFFF;
constexpr TColor kFrame = clBlue;

// Never black, never the fill or the frame.
std::uint32_t Background(int x, int y) { return 0xFF000040u | ((x * 2 & 0xFF) << 16) | ((y * 3 & 0xFF) << 8); }

// The pixels under the window: Background on an opaque surface, transparent
// ones standing for it on a surface with alpha.
TBitmap BackgroundBitmap(TBitmapFormat format = {}) {
    TBitmap b(kW, kH, format);
    // Nothing is written for a surface with alpha: its pixels stay as the constructor left them,
    // and ExpectPicture later expects 0 wherever the balloon painted nothing.
    if (format.alpha) return b;
    // The bounds come from the bitmap and not from kW and kH, because at a scale above 1 there are
    // more device pixels than logical ones.
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.Scanline(y)[x] = Background(x, y);
    return b;
}

// What the window shows over Background.
QImage Shown(const TBitmap& picture) {
    // The background takes the scale of the picture, so that both line up pixel for pixel when one
    // is drawn on the other. The deep copy outlives the temporary bitmap it is taken from.
    QImage shown = BackgroundBitmap({false, picture.Format().scale}).Image().copy();
    // QPainter's default mode blends source over destination, so transparent pixels leave the
    // background visible. The temporary painter is destroyed at the end of the statement, which
    // ends the painting before the image is returned.
    QPainter(&shown).drawImage(0, 0, picture.Image());
    return shown;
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
    // A size in pixels, unlike one in points, does not vary with the screen's resolution.
    look.Font.setPixelSize(11);
    look.TextColor = clBlack;
    return look;
}

// Right and bottom are exclusive: a rectangle from 10 to 20 holds x = 19 but not x = 20.
bool InRect(Rect r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Shares the set-up and the pixel check between the plain and the parameterised tests. The suite
// functions are inherited by BalloonPaintLooks and run once for each suite, so creating the
// pattern must work again after the exit procedures have run. TearDown runs after each test, even
// one that an ASSERT has cut short.
class BalloonPaint : public testing::Test {
protected:
    static void SetUpTestSuite() { CreateShadePattern(); }
    static void TearDownTestSuite() { RunExitProcs(); }
    void TearDown() override { ResetBalloonSeams(); }

    // Checks every pixel of a picture painted over BackgroundBitmap with look,
    // at the picture's scale: the outline is whole device pixels wide and no
    // pixel outside the text is any but the four colours of the balloon.
    void ExpectPicture(const TBitmap& picture, const TBalloonLook& look, bool captionInk) {
        const qreal scale = picture.Format().scale;
        const bool alpha = picture.Format().alpha;
        // The expected geometry is derived from the look alone, in the logical size kW by kH, and
        // never from the picture. A surface of another logical size can't be checked here.
        const TBalloonLayout layout = CalcBalloonLayout(kW, kH, look.ShadowDepth, look.Corner);
        const TRegion balloon = CreateBalloonRegion(layout.BodyRect, layout.Points, 0, look.Shape, scale);
        const TRegion shadow =
            CreateShadowRegion(balloon, layout.BodyRect, layout.Points, look.ShadowDepth, look.Shape, scale);
        const int line = DeviceLineWidth(scale);
        const TRegion frame = FrameRegion(balloon, line, line);
        // Text may reach into the device pixel its logical edge cuts.
        const Rect text = ToDevicePixels(layout.TextRect, scale);
        // Grows the text rectangle by one device pixel on each side. The subtraction and addition
        // yield int, which braces would refuse to narrow to 16 bits without the casts.
        const Rect inked{static_cast<std::int16_t>(text.left - 1), static_cast<std::int16_t>(text.top - 1),
                         static_cast<std::int16_t>(text.right + 1), static_cast<std::int16_t>(text.bottom + 1)};
        int ink = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const std::uint32_t p = picture.Pixel(x, y);
                // What must still be seen where nothing was painted, and also in the gaps of a
                // shaded shadow.
                const std::uint32_t beneath = alpha ? 0u : Background(x, y);
                const std::uint32_t black = 0xFF000000u;
                if (frame.Contains(x, y)) {
                    // The areas overlap, so the order of the tests decides: outline first, then
                    // body, then shadow, then the rest. A pixel in both balloon and shadow is thus
                    // judged as balloon. A failing ASSERT leaves only this function, and the
                    // calling test goes on.
                    ASSERT_EQ(p, ColorToPixel(kFrame)) << "outline " << x << "," << y;
                } else if (balloon.Contains(x, y)) {
                    // Within the text area any colour other than the fill passes as ink, which
                    // admits the blended edges of smoothed glyphs.
                    if (p != ColorToPixel(kFill)) {
                        ASSERT_TRUE(InRect(inked, x, y)) << "ink outside the text " << x << "," << y;
                        ++ink;
                    }
                } else if (look.ShadowDepth > 0 && shadow.Contains(x, y)) {
                    // A shaded shadow is a chequerboard in device pixels, whatever the scale:
                    // (3,5) has the even sum 8 and is black, while (3,6) has the sum 9 and shows
                    // what lies beneath. At depth 0 this branch is skipped, and the pixel must be
                    // untouched.
                    const bool dark = look.ShadowStyle == ssSolid || (x + y) % 2 == 0;
                    ASSERT_EQ(p, dark ? black : beneath) << "shadow " << x << "," << y;
                } else {
                    ASSERT_EQ(p, beneath) << "outside " << x << "," << y;
                }
            }
        // Checks both ways: a caption must leave at least one pixel of ink, and a picture without
        // one must have none.
        EXPECT_EQ(ink > 0, captionInk);
    }
};

// The name becomes part of a test name, so it may hold only letters and digits.
struct LookCase {
    const char* name;
    TShadowDepth depth;
    TBalloonShadowStyle style;
    TBalloonShape shape;
};

// Depth 0 appears with both styles, because neither may then leave a trace of shadow.
const LookCase kLooks[] = {{"Shaded", 8, ssShaded, bsRoundRect},
                           {"Solid", 8, ssSolid, bsRoundRect},
                           {"ShadedSquare", 16, ssShaded, bsRectangle},
                           {"NoShadowShaded", 0, ssShaded, bsRoundRect},
                           {"NoShadowSolid", 0, ssSolid, bsRectangle}};

// The window's surface: captured pixels or transparent ones, at a device scale.
struct SurfaceCase {
    const char* name;
    TBitmapFormat format;
};

// The fractional scales make logical edges fall inside device pixels: at 1.25 a logical edge at 10
// lies at 12.5.
const SurfaceCase kSurfaces[] = {{"Captured", {false, 1}},          {"Translucent", {true, 1}},
                                 {"CapturedDouble", {false, 2}},    {"TranslucentDouble", {true, 2}},
                                 {"CapturedOneAndAQuarter", {false, 1.25}},
                                 {"TranslucentOneAndAHalf", {true, 1.5}}};

// Runs each test body for all pairs of look and surface, 5 times 6, or 30 runs.
class BalloonPaintLooks : public BalloonPaint, public testing::WithParamInterface<std::tuple<LookCase, SurfaceCase>> {
protected:
    TBalloonLook ParamLook() const {
        const LookCase& c = std::get<0>(GetParam());
        return Look(c.depth, c.style, c.shape);
    }
    TBitmapFormat ParamFormat() const { return std::get<1>(GetParam()).format; }
};

TEST_P(BalloonPaintLooks, ComposesBackgroundShadowBalloonAndCaption) {
    const TBalloonLook look = ParamLook();
    TBitmap surface = BackgroundBitmap(ParamFormat());
    PaintBalloon(surface, look, "Un essai");
    ExpectPicture(surface, look, true);
}

// Fails if the result depends on what an earlier paint left on the surface, for instance if
// smoothed glyph edges were blended twice.
TEST_P(BalloonPaintLooks, RepaintingOverItsOwnPictureChangesNothing) {
    const TBalloonLook look = ParamLook();
    TBitmap surface = BackgroundBitmap(ParamFormat());
    PaintBalloon(surface, look, "Un essai");
    // The deep copy keeps the first picture while the second paint writes to the same surface.
    const QImage first = surface.Image().copy();
    PaintBalloon(surface, look, "Un essai");
    EXPECT_EQ(surface.Image(), first);
}

#ifdef TERNAVEL_COUNTS_HEAP
// A window repainted at the size it has keeps its picture's makings: the
// kept canvas paints again without a block from the heap.
TEST_P(BalloonPaintLooks, RepaintingAtTheSameSizeTakesNoHeapBlock) {
    const TBalloonLook look = ParamLook();
    TBitmap surface = BackgroundBitmap(ParamFormat());
    TBalloonCanvas canvas;
    TTextLayout layout;
    // Built ahead of the counting, so that no conversion from a character literal is charged to
    // the paint.
    const QString caption = QStringLiteral("Un essai");
    canvas.Paint(surface, look, caption, layout);
    // The first paint may allocate what it likes; only blocks taken from here on are counted.
    const std::size_t blocks = MallocCount();
    canvas.Paint(surface, look, caption, layout);
    EXPECT_EQ(MallocCount() - blocks, 0u);
}
#endif

// Over a still background the translucent picture shows what the captured one is.
TEST_P(BalloonPaintLooks, TranslucentShowsOverTheBackgroundWhatTheCapturedPictureIs) {
    const TBalloonLook look = ParamLook();
    // Only the scale of the surface case is used, since both kinds of surface are painted here.
    const qreal scale = ParamFormat().scale;
    TBitmap captured = BackgroundBitmap({false, scale});
    PaintBalloon(captured, look, "Un essai");
    TBitmap translucent = BackgroundBitmap({true, scale});
    PaintBalloon(translucent, look, "Un essai");
    EXPECT_EQ(Shown(translucent), captured.Image());
}

INSTANTIATE_TEST_SUITE_P(Looks, BalloonPaintLooks,
                         testing::Combine(testing::ValuesIn(kLooks), testing::ValuesIn(kSurfaces)),
                         [](const auto& info) {
                             // Joins both names without a separator, giving for example
                             // ShadedSquareCapturedDouble.
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// Glyphs drawn for the device's pixels, not enlarged from logical ones: an
// enlarged caption is made of uniform 2 x 2 blocks.
TEST_F(BalloonPaint, CaptionAtDoubleScaleHasDevicePixelDetail) {
    TBitmap surface = BackgroundBitmap({true, 2});
    PaintBalloon(surface, Look(8, ssShaded), "Un essai");
    const Rect text = ToDevicePixels(CalcBalloonLayout(kW, kH, 8, bpBelowRight).TextRect, 2);
    int finer = 0;
    // Walks the text in steps of two pixels, the size of one logical pixel at scale 2. The tests
    // on x + 1 and y + 1 keep the whole block inside the rectangle.
    for (int y = text.top; y + 1 < text.bottom; y += 2)
        for (int x = text.left; x + 1 < text.right; x += 2) {
            const std::uint32_t p = surface.Pixel(x, y);
            // Adds 1 for a block whose four pixels are not all alike; an enlarged picture would
            // add nothing.
            finer += p != surface.Pixel(x + 1, y) || p != surface.Pixel(x, y + 1) || p != surface.Pixel(x + 1, y + 1);
        }
    EXPECT_GT(finer, 10);
}

TEST_F(BalloonPaint, EmptyCaptionLeavesTheBodyPlain) {
    const TBalloonLook look = Look(8, ssShaded);
    TBitmap surface = BackgroundBitmap();
    PaintBalloon(surface, look, "");
    // With false as the last argument, a single body pixel that differs from the fill fails the
    // test.
    ExpectPicture(surface, look, false);
}

TEST_F(BalloonPaint, LeavesNoBitmapOrRegion) {
    TBitmap surface = BackgroundBitmap();
    // Counted while the surface is already alive, so it is part of both the number before and the
    // number after.
    const int bitmaps = TBitmap::LiveCount();
    const int regions = TRegion::LiveCount();
    PaintBalloon(surface, Look(8, ssShaded), "Un essai");
    EXPECT_EQ(TBitmap::LiveCount(), bitmaps);
    EXPECT_EQ(TRegion::LiveCount(), regions);
}

// Globals, because the probes are lambdas without captures and have no other way to share a count
// with the test.
int bitmaps_to_fail_after = 0;
int bitmaps_made = 0;

// Each bitmap the paint makes, in turn, cannot be had.
TEST_F(BalloonPaint, LeavesNoBitmapWhenABitmapCannotBeHad) {
    TBitmap surface = BackgroundBitmap();
    // The counting run paints here, which leaves the real surface untouched for the comparison at
    // the end. Both bitmaps exist before the probe is set and so are not counted.
    TBitmap scratch = BackgroundBitmap();
    const QImage before = surface.Image().copy();
    const int bitmaps = TBitmap::LiveCount();
    SetBitmapProbe([] { ++bitmaps_made; });
    PaintBalloon(scratch, Look(8, ssShaded), "Un essai");
    // Without a bitmap counted, the loop below would not run and the test would pass having
    // checked nothing.
    ASSERT_GT(bitmaps_made, 0);
    for (int made = 0; made < bitmaps_made; ++made) {
        // The number of bitmaps allowed before the failure. With made = 2 the probe sees 2, then
        // 1, and lets both pass; at the third call it sees 0 and throws.
        bitmaps_to_fail_after = made;
        SetBitmapProbe([] {
            if (bitmaps_to_fail_after-- == 0) throw std::bad_alloc();
        });
        EXPECT_THROW(PaintBalloon(surface, Look(8, ssShaded), "Un essai"), std::bad_alloc) << made;
        EXPECT_EQ(TBitmap::LiveCount(), bitmaps) << made;
        EXPECT_EQ(TRegion::LiveCount(), 0) << made;
    }
    // Holds only if a paint that fails at any of its bitmaps has not yet changed the surface.
    EXPECT_EQ(surface.Image(), before);
}

// A window's canvas through changes of size, look and surface paints each
// time what a paint of its own paints, leaves the pixels beneath as they
// were, and makes bitmaps only for a change.
TEST_F(BalloonPaint, AKeptCanvasPaintsAsAFreshPaint) {
    // One paint of the kept canvas; makes tells whether it is expected to create bitmaps, given
    // the step before it.
    struct Step {
        int width;
        int height;
        TBitmapFormat format;
        TBalloonLook look;
        bool makes;
    };
    TBalloonLook below = Look(8, ssShaded);
    below.Corner = bpAboveLeft;
    TBalloonLook recoloured = Look(8, ssShaded);
    recoloured.FillColor = clWhite;
    // The order matters, as each row is judged against the previous one. A change of fill colour
    // or of shadow style alone reuses the kept bitmaps, while a change of width, height or shape
    // alone makes new ones. Inserting or moving a row can change the makes value of the row after
    // it.
    const Step steps[] = {{kW, kH, {}, Look(8, ssShaded), true},
                          {kW, kH, {}, Look(8, ssShaded), false},
                          {kW, kH, {}, recoloured, false},
                          {kW - 10, kH, {}, Look(8, ssShaded), true},
                          {kW - 10, kH, {}, Look(8, ssSolid), false},
                          {kW - 10, kH - 7, {}, Look(8, ssSolid), true},
                          {kW - 10, kH, {}, Look(4, ssSolid), true},
                          {kW - 10, kH, {}, Look(4, ssSolid, bsRectangle), true},
                          {kW - 10, kH, {}, below, true},
                          {kW - 10, kH, {true, 1}, below, true},
                          {kW - 10, kH, {false, 2}, below, true}};
    TBalloonCanvas canvas;
    TTextLayout layout;
    const int bitmaps = TBitmap::LiveCount();
    for (const Step& step : steps) {
        TBitmap surface(step.width, step.height, step.format);
        TBitmap fresh(step.width, step.height, step.format);
        // Both surfaces get the same plain colour, so any difference between the pictures comes
        // from the painting.
        FillRect(surface, MakeRect(0, 0, surface.Width(), surface.Height()), clGreen);
        FillRect(fresh, MakeRect(0, 0, fresh.Width(), fresh.Height()), clGreen);
        PaintBalloon(fresh, step.look, "Un essai");
        const QImage beneath = surface.Image().copy();
        // Reset after the fresh paint, so that only bitmaps made by the canvas are counted.
        bitmaps_made = 0;
        SetBitmapProbe([] { ++bitmaps_made; });
        // The picture is returned by reference and the surface is only read, which the last check
        // of the loop confirms. The reference is used before the canvas paints again.
        const TBitmap& picture = canvas.Paint(surface, step.look, "Un essai", layout);
        SetBitmapProbe(nullptr);
        EXPECT_EQ(bitmaps_made > 0, step.makes) << step.width << " " << step.look.ShadowDepth;
        ASSERT_EQ(picture.Image(), fresh.Image()) << step.width << " " << step.look.ShadowDepth;
        EXPECT_EQ(surface.Image(), beneath) << step.width << " " << step.look.ShadowDepth;
    }
    // The canvas is still in scope, so it must give up its bitmaps before the count can return to
    // its starting value.
    canvas.Release();
    EXPECT_EQ(TBitmap::LiveCount(), bitmaps);
}

// Stops at the first pixel that is not the fill; an empty rectangle has no ink.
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
    // Covers a short word, a text with spaces to wrap at, an explicit carriage return and a very
    // long word. The accents make the conversion from UTF-8 necessary.
    for (const char* caption : {"Ok", "Tapez l'ancien numéro à huit chiffres", "Fermer\rla fenêtre",
                                "Anticonstitutionnellement long"}) {
        const QString text = QString::fromUtf8(caption);
        const TBalloonSize size = CalcBalloonSize(look.Font, text, 100, 0, 640, 8, 160);
        const TBalloonLayout layout = CalcBalloonLayout(size.Width, size.Height, 8, look.Corner);
        // Measures again inside the final text rectangle: had the width shrunk between sizing and
        // layout, the text could wrap differently and the bottom would move.
        const Rect drawn = CalcTextRect(look.Font, text, layout.TextRect, DT_WORDBREAK);
        EXPECT_LE(drawn.right, layout.TextRect.right) << caption;
        // The text rectangle is exactly one pixel taller than the measured lines.
        EXPECT_EQ(drawn.bottom, layout.TextRect.bottom - 1) << caption;
        TBitmap surface(size.Width, size.Height);
        PaintBalloon(surface, look, text);
        // Narrows the search to the last line. With a font height of 13 and a bottom of 40, rows
        // 27 to 39 are searched; a caption drawn with fewer lines would leave them plain.
        const int lastLineTop = drawn.bottom - QFontMetrics(look.Font).height();
        EXPECT_TRUE(HasInk(surface, {layout.TextRect.left, static_cast<std::int16_t>(lastLineTop),
                                     layout.TextRect.right, drawn.bottom}, look.FillColor))
            << caption;
    }
}

}  // namespace
