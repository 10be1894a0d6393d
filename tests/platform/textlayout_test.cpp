#include "platform/textlayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <memory>

#include "namedrow.h"
#include "platform/drawtext.h"
#include "platform/rasterops.h"

namespace {

QFont Font(const char* family, bool italic = false, int pixelSize = 13) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    return font;
}

// A line shaped on its own, as wide as the lines are measured.
std::unique_ptr<QTextLayout> Alone(const QFont& font, const QString& line) {
    auto layout = std::make_unique<QTextLayout>(line, font);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

int AloneWidth(const QFont& font, const QString& line) {
    const auto layout = Alone(font, line);
    return layout->lineCount() ? qRound(layout->lineAt(0).naturalTextWidth()) : 0;
}

// The lines of one paragraph, each word added while the line shaped alone fits.
QStringList ReferenceLines(const QFont& font, const QString& paragraph, int width) {
    const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (line.isEmpty() || AloneWidth(font, longer) <= width) {
            line = longer;
        } else {
            lines.push_back(line);
            line = word;
        }
    }
    lines.push_back(line);
    return lines;
}

TBitmap White(int w, int h) {
    TBitmap b(w, h);
    FillRect(b, MakeRect(0, 0, w, h), clWhite);
    return b;
}

bool SamePixels(const TBitmap& a, const TBitmap& b) { return a.Image() == b.Image(); }

struct ShapingCase {
    const char* name;
    const char* family;
    bool italic;
    const char* text;  // one paragraph, words apart by single spaces
    int pixelSize = 13;
};
void PrintTo(const ShapingCase& c, std::ostream* os) { *os << c.name; }

class ShapedOnce : public testing::TestWithParam<ShapingCase> {};

// Kerned pairs, overhanging last letters, ligatures and marks across the
// word boundaries that a line may end on, and a fallback face taller than
// the face of a line without it.
TEST_P(ShapedOnce, BreaksAndDrawsAsEachLineShapedAlone) {
    const QFont font = Font(GetParam().family, GetParam().italic, GetParam().pixelSize);
    const QString text = QString::fromUtf8(GetParam().text);
    const int full = AloneWidth(font, text);
    for (int width = 1; width <= full + 1; width += 3) {
        const QStringList lines = ReferenceLines(font, text, width);
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, AloneWidth(font, line));
        TTextLayout layout;
        layout.LayOut(font, text, width, true);
        ASSERT_EQ(layout.Height(), lines.size() * QFontMetrics(font).height()) << "width " << width;
        ASSERT_EQ(layout.Width(), widest) << "width " << width;

        TBitmap drawn = White(full + 20, layout.Height() + 10);
        TBitmap expected = White(full + 20, layout.Height() + 10);
        QPainter painter(&drawn.Image());
        painter.setPen(Qt::black);
        layout.Draw(painter, 3, 2);
        painter.end();
        painter.begin(&expected.Image());
        painter.setPen(Qt::black);
        for (int i = 0; i < lines.size(); ++i)
            Alone(font, lines[i])->draw(&painter, QPointF(3, 2 + i * QFontMetrics(font).height()));
        painter.end();
        ASSERT_TRUE(SamePixels(drawn, expected)) << "width " << width;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShapedOnce,
    testing::Values(ShapingCase{"Kerning", "Liberation Serif", false, "AVA To Wa. Ty, LT AV yA P. F, VA"},
                    ShapingCase{"Overhang", "DejaVu Sans", true, "f f. elf ff gulf j"},
                    ShapingCase{"Ligatures", "DejaVu Serif", false, "fi fl office ffl fiancé"},
                    ShapingCase{"CombiningMarks", "DejaVu Sans", false, "e\xCC\x81t\xC3\xA9 n\xCC\x83 a\xCC\x8A x"},
                    ShapingCase{"Accents", "DejaVu Sans", false, "Tapez l'ancien numéro à huit chiffres"},
                    ShapingCase{"FallbackFont", "Liberation Serif", false, "a â bâ âc d"},
                    ShapingCase{"TallerFallbackFont", "Liberation Serif", false, "ab c \xE2\x8C\x98" "d e f\xE2\x8C\x98 g", 40},
                    ShapingCase{"Tabs", "DejaVu Sans", false, "a\tb c\td e\t\tf"},
                    ShapingCase{"RightToLeft", "DejaVu Sans", false, "abc \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D def gh"},
                    // Joined letters, whose shapes change where a line ends.
                    ShapingCase{"Arabic", "DejaVu Sans", false,
                                "abc \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xD8\xB9\xD9\x84\xD9\x8A\xD9\x83\xD9\x85 def"},
                    // A mark that the face sets after its letter: the word's end is not the mark's own glyph.
                    ShapingCase{"WordsEndingInMarks", "DejaVu Sans", false,
                                "tho\xCC\x9B u\xCC\x9B a\xCC\x95 b"}),
    RowName());

// What a window keeps: the caption, font or width it was laid out for
// changes, and so do the lines.
TEST(KeptLayout, FollowsTheCaptionTheFontAndTheWidth) {
    const QFont font = Font("DejaVu Sans");
    const QFontMetrics fm(font);
    const int mm = fm.horizontalAdvance("mm");
    QFont bold = font;
    bold.setBold(true);
    struct Step {
        QFont font;
        QString text;
        int width;
        int lines;
    };
    // At exactly the width of the widest line that fitted, the lines stand;
    // at exactly the width of the shortest that did not, it fits.
    const int twoWords = AloneWidth(font, "mm mm");
    const int threeWords = AloneWidth(font, "mm mm mm");
    const Step steps[] = {
        {font, "mm mm mm", 3 * mm, 2},  {font, "mm mm mm", twoWords, 2}, {font, "mm mm mm", threeWords, 1},
        {font, "mm mm mm", threeWords - 1, 2},
        {font, "mm mm mm", 3 * mm, 2},  {font, "mm mm mm", 10 * mm, 1}, {font, "mm mm mm", 2 * mm, 3},
        {font, "mm mm", 2 * mm, 2},     {font, "mm", 2 * mm, 1},        {bold, "mm", 2 * mm, 1},
        {font, "mm\rmm", 10 * mm, 2},   {font, "mm\rmm", 10 * mm, 2},
    };
    TTextLayout layout;
    for (const Step& step : steps) {
        layout.LayOut(step.font, step.text, step.width, true);
        TTextLayout fresh;
        fresh.LayOut(step.font, step.text, step.width, true);
        EXPECT_EQ(layout.Height(), step.lines * fm.height()) << step.text.toStdString() << " in " << step.width;
        EXPECT_EQ(layout.Width(), fresh.Width()) << step.text.toStdString() << " in " << step.width;
    }
    layout.LayOut(font, "mm mm mm", 1, false);
    EXPECT_EQ(layout.Height(), fm.height());
}

}  // namespace
