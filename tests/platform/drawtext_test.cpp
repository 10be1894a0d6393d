#include "platform/drawtext.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include "platform/rasterops.h"

namespace {

QFont TestFont() {
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    return font;
}

struct MeasureCase {
    const char* name;
    const char* text;
    int limit;            // width to measure in, in widths of "mm"
    const char* widest;   // the widest line
    int lines;
};

class TextMeasure : public testing::TestWithParam<MeasureCase> {};

TEST_P(TextMeasure, BreaksAsWindowsWordBreakDoes) {
    const QFont font = TestFont();
    const QFontMetrics fm(font);
    const int limit = GetParam().limit * fm.horizontalAdvance("mm");
    const Rect r = CalcTextRect(font, QString::fromUtf8(GetParam().text), MakeRect(5, 7, 5 + limit, 7), DT_WORDBREAK);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 7);
    EXPECT_EQ(r.Width(), fm.horizontalAdvance(QString::fromUtf8(GetParam().widest)));
    EXPECT_EQ(r.Height(), GetParam().lines * fm.height());
}

INSTANTIATE_TEST_SUITE_P(
    Captions, TextMeasure,
    testing::Values(MeasureCase{"OneLineFits", "mm mm", 10, "mm mm", 1},
                    MeasureCase{"BreaksAtSpaces", "mm mm mm", 3, "mm mm", 2},
                    MeasureCase{"SpacesAtABreakDropped", "mm     mm", 1, "mm", 2},
                    MeasureCase{"LongWordNotSplit", "mmmmmmmmmm mm", 2, "mmmmmmmmmm", 2},
                    MeasureCase{"CarriageReturnBreaks", "mm\rm", 10, "mm", 2},
                    MeasureCase{"CrLfIsOneBreak", "mm\r\nm", 10, "mm", 2},
                    MeasureCase{"EmptyLineKept", "m\r\rm", 10, "m", 3},
                    MeasureCase{"AmpersandIsPlain", "&m&&", 10, "&m&&", 1},
                    MeasureCase{"EmptyTextNoLine", "", 10, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextMeasure, WithoutWordBreakOnlyLineBreaksBreak) {
    const QFont font = TestFont();
    const Rect r = CalcTextRect(font, "mm mm\rm", {0, 0, 1, 0}, 0);
    EXPECT_EQ(r.Height(), 2 * QFontMetrics(font).height());
}

TEST(TextDraw, DrawsInTheColorInsideTheRectangleOnly) {
    TBitmap b(60, 40);
    FillRect(b, {0, 0, 60, 40}, clWhite);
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
            if (p == ColorToPixel(clRed)) inked = true;
            // Red ink blended with white keeps red full and green equal to blue.
            EXPECT_EQ((p >> 16) & 0xFF, 0xFFu);
            EXPECT_EQ((p >> 8) & 0xFF, p & 0xFF);
        }
    EXPECT_TRUE(inked);
}

}  // namespace
