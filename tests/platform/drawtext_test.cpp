/*
 * Measures and draws text with CalcTextRect and DrawText and checks both against QFontMetrics of
 * one fixed font. The measuring cases are table rows whose widths are given in multiples of "mm",
 * so they hold no pixel counts. The drawing cases start from a white bitmap, draw, and then search
 * it for pixels that are no longer white, one band of line height at a time. One case feeds a
 * measured rectangle back into measuring and drawing, since both must break the text at the same
 * places.
 */
#include "platform/drawtext.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "namedrow.h"
#include "platform/rasterops.h"

namespace {

// The size is set in pixels, not points, so the metrics don't change with the screen's resolution.
// The stem positions checked further down hold for this face at this size only.
QFont TestFont() {
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    return font;
}

// The smallest rectangle holding every pixel of rows [top, bottom) that is not
// white; empty when there is none.
Rect InkBox(const TBitmap& b, int top, int bottom) {
    // The edges start inside out, left at the full width and right at 0, so the first inked pixel
    // sets all four of them.
    int left = b.Width(), right = 0, inkTop = bottom, inkBottom = top;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != 0xFFFFFFFFu) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y + 1);
            }
    // An inked pixel makes right at least 0 + 1, so 0 can only mean that no ink was found. Right
    // and bottom are exclusive, one past the last inked pixel.
    if (right == 0) return {};
    return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(inkTop), static_cast<std::int16_t>(right),
            static_cast<std::int16_t>(inkBottom)};
}

// InkBox counts whatever is not white as ink, so a bitmap has to be filled completely before
// anything is drawn on it.
TBitmap White(int w, int h) {
    TBitmap b(w, h);
    FillRect(b, {0, 0, static_cast<std::int16_t>(w), static_cast<std::int16_t>(h)}, clWhite);
    return b;
}

// Each line of rect holds its text: the line's ink ends within the text's last
// letter, and no ink follows the last line.
void ExpectLinesDrawn(const TBitmap& b, Rect rect, const std::vector<QString>& lines) {
    const QFontMetrics fm(TestFont());
    int top = rect.top;
    for (const QString& line : lines) {
        const Rect ink = InkBox(b, top, top + fm.height());
        // For the line "mm m" the ink must reach beyond the advance of "mm " and stay within that
        // of "mm m". A lost last letter fails the first check, a word too many on the line fails
        // the second.
        EXPECT_GT(ink.right, rect.left + fm.horizontalAdvance(line.chopped(1))) << line.toStdString();
        EXPECT_LE(ink.right, rect.left + fm.horizontalAdvance(line)) << line.toStdString();
        top += fm.height();
    }
    // From here to the bottom of the bitmap nothing may be inked, which catches an extra line that
    // the loop would not look at.
    EXPECT_TRUE(InkBox(b, top, b.Height()).IsEmpty());
}

struct MeasureCase {
    const char* name;
    const char* text;
    int limit;            // width to measure in, in widths of "mm"
    const char* widest;   // the widest line
    int lines;
};
// GoogleTest finds this by argument type and prints the case's name in its messages in place of
// the raw bytes of the struct.
void PrintTo(const MeasureCase& c, std::ostream* os) { *os << c.name; }

class TextMeasure : public testing::TestWithParam<MeasureCase> {};

TEST_P(TextMeasure, BreaksAsWindowsWordBreakDoes) {
    const QFont font = TestFont();
    const QFontMetrics fm(font);
    const int limit = GetParam().limit * fm.horizontalAdvance("mm");
    // The rectangle goes in with no height, top and bottom both 7, so the height that comes back
    // is due to the text alone. The corner is not at 0, 0, to show that it is kept.
    const Rect r = CalcTextRect(font, QString::fromUtf8(GetParam().text), MakeRect(5, 7, 5 + limit, 7), DT_WORDBREAK);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 7);
    // The result takes the width of the widest line, not the limit. It can shrink, as when one
    // short line fits in 10 widths, or grow: ten m's are 5 widths of "mm" and stay whole in a
    // limit of 2.
    EXPECT_EQ(r.Width(), fm.horizontalAdvance(QString::fromUtf8(GetParam().widest)));
    EXPECT_EQ(r.Height(), GetParam().lines * fm.height());
}

// The limits are chosen around a break. With 3 widths, "mm mm" fits since its space is narrower
// than "mm", but a third "mm" does not, which gives 2 lines. In "m\r\rm" each return ends a line,
// so the empty one between counts and there are 3, whereas "\r\n" ends just one.
INSTANTIATE_TEST_SUITE_P(
    Captions, TextMeasure,
    testing::Values(MeasureCase{"OneLineFits", "mm mm", 10, "mm mm", 1},
                    MeasureCase{"BreaksAtSpaces", "mm mm mm", 3, "mm mm", 2},
                    MeasureCase{"SpacesAtABreakDropped", "mm     mm", 1, "mm", 2},
                    MeasureCase{"LongWordNotSplit", "mmmmmmmmmm mm", 2, "mmmmmmmmmm", 2},
                    MeasureCase{"CarriageReturnBreaks", "mm\rm", 10, "mm", 2},
                    MeasureCase{"CrLfIsOneBreak", "mm\r\nm", 10, "mm", 2},
                    MeasureCase{"LineFeedBreaks", "mm\nm", 10, "mm", 2},
                    MeasureCase{"EmptyLineKept", "m\r\rm", 10, "m", 3},
                    MeasureCase{"TrailingSpacesNotMeasured", "mm   ", 10, "mm", 1},
                    MeasureCase{"LeadingSpacesStayBeforeALongWord", "  mmmmmmmmmm", 2, "  mmmmmmmmmm", 1},
                    MeasureCase{"LastWordOfOneLetterKept", "mmmmmmmmmm m", 2, "mmmmmmmmmm", 2},
                    MeasureCase{"AmpersandIsPlain", "&m&&", 10, "&m&&", 1},
                    MeasureCase{"EmptyTextNoLine", "", 10, "", 0}),
    RowName());

TEST(TextMeasure, WithoutWordBreakOnlyLineBreaksBreak) {
    const QFont font = TestFont();
    // The rectangle is 1 pixel wide, so breaking at words would give three lines. With no flags
    // the space is ignored and only the "\r" divides the text, which leaves two.
    const Rect r = CalcTextRect(font, "mm mm\rm", {0, 0, 1, 0}, 0);
    EXPECT_EQ(r.Height(), 2 * QFontMetrics(font).height());
}

TEST(TextDraw, DrawsInTheColorInsideTheRectangleOnly) {
    TBitmap b(60, 40);
    FillRect(b, {0, 0, 60, 40}, clWhite);
    // The text is too big for these 20 by 20 pixels: its first word alone is wider and is never
    // split, so ink would run past the right edge if drawing were not clipped.
    const Rect rect{10, 10, 30, 30};
    DrawText(b, TestFont(), clRed, "mmmmmmmm mm mm mm", rect, DT_WORDBREAK);
    bool inked = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 10 && y < 30;
            const std::uint32_t p = b.Pixel(x, y);
            if (!inside) {
                EXPECT_EQ(p, 0xFFFFFFFFu) << x << "," << y;
            }
            // One pixel of the pure colour is enough, as the smoothed edges of the letters hold
            // only blends.
            if (p == ColorToPixel(clRed)) inked = true;
            // Red ink blended with white keeps red full and green equal to blue.
            EXPECT_EQ((p >> 16) & 0xFF, 0xFFu);
            EXPECT_EQ((p >> 8) & 0xFF, p & 0xFF);
        }
    // An untouched white bitmap would pass every check in the loop, so this one proves that
    // something was drawn.
    EXPECT_TRUE(inked);
}

TEST(TextDraw, FirstInkPixelAndLineAdvance) {
    // DejaVu Sans's l at 13 px: its stem starts 1.2 px right of the pen and
    // 9.9 px above the baseline, which lies 12 px below the line's top.
    constexpr int kStemLeft = 1;
    // 12 - 9.9 is 2.1 pixels below the line's top, so the first row with ink is row 2; likewise
    // 1.2 pixels to the right falls in column 1.
    constexpr int kStemTop = 2;
    const QFont font = TestFont();
    const int lineHeight = QFontMetrics(font).height();
    TBitmap b = White(60, 70);
    // One break is "\r" and the other "\n", and both must move down by exactly one line height and
    // return to the left edge.
    DrawText(b, font, clBlack, "l\rl\nl", {10, 20, 50, 70}, DT_WORDBREAK);
    for (int line = 0; line < 3; ++line) {
        const int top = 20 + line * lineHeight;
        const Rect ink = InkBox(b, top, top + lineHeight);
        EXPECT_EQ(ink.left, 10 + kStemLeft) << line;
        EXPECT_EQ(ink.top, top + kStemTop) << line;
    }
}

TEST(TextDraw, IntoItsMeasuredWidthKeepsItsLines) {
    // The balloon draws its caption into exactly the width it measured.
    const QFont font = TestFont();
    const QFontMetrics fm(font);
    const QString text = QStringLiteral("mm mm mm mm");
    const Rect limit{10, 10, static_cast<std::int16_t>(10 + 3 * fm.horizontalAdvance("mm")), 10};
    const Rect measured = CalcTextRect(font, text, limit, DT_WORDBREAK);
    EXPECT_EQ(measured.Width(), fm.horizontalAdvance("mm mm"));
    EXPECT_EQ(measured.Height(), 2 * fm.height());
    // "mm mm" is now exactly as wide as the limit, so a line that just fills the width must still
    // count as fitting. Otherwise the second measuring would give four lines.
    EXPECT_EQ(CalcTextRect(font, text, measured, DT_WORDBREAK), measured);
    TBitmap b = White(90, 50);
    DrawText(b, font, clBlack, text, measured, DT_WORDBREAK);
    ExpectLinesDrawn(b, measured, {"mm mm", "mm mm"});
}

TEST(TextDraw, TheLastWordIsDrawn) {
    const QFont font = TestFont();
    // Two widths of "mm" are too narrow for "mm mm" by its space, so the first line breaks after
    // one word. "mm m" fits, and the single letter at the end has to be drawn there.
    const Rect rect{10, 10, static_cast<std::int16_t>(10 + 2 * QFontMetrics(font).horizontalAdvance("mm")), 60};
    TBitmap b = White(70, 70);
    DrawText(b, font, clBlack, "mm mm m", rect, DT_WORDBREAK);
    ExpectLinesDrawn(b, rect, {"mm", "mm m"});
}

}  // namespace
