#include "textlayout.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <optional>

struct TTextLayout::TLine {
    int width = 0;
    // The line's glyphs, cut from the shaping of its paragraph, and the move
    // that puts them at the line's place...
    QList<QGlyphRun> glyphs;
    QPointF shift;
    // ...or the line shaped alone, where cut glyphs would not draw as it does.
    std::unique_ptr<QTextLayout> alone;
};

namespace {

bool IsSpace(QChar c) { return c == u' '; }

std::unique_ptr<QTextLayout> ShapedAlone(const QFont& font, QStringView text) {
    auto layout = std::make_unique<QTextLayout>(text.toString(), font);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

qreal NaturalWidth(const QTextLayout& layout) {
    const QTextLine line = layout.lineAt(0);
    return line.isValid() ? line.naturalTextWidth() : 0;
}

// Tabs advance to stops counted from a line's start, and right-to-left text
// is reordered within a line: such a paragraph's lines are measured alone.
bool MeasuresAlone(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        if (c == u'\t') return true;
        switch (c.direction()) {
            case QChar::DirR: case QChar::DirAL: case QChar::DirAN: case QChar::DirRLE: case QChar::DirRLO:
            case QChar::DirLRE: case QChar::DirLRO: case QChar::DirPDF: case QChar::DirRLI: case QChar::DirLRI:
            case QChar::DirFSI: case QChar::DirPDI: return true;
            default: return false;
        }
    });
}

// A paragraph shaped once. A line is as wide as its text shaped alone: the
// pen's advance from the line's start to its last word, then that word as
// it ends a line, where no space follows to kern its last letter against,
// and where the overhang of its last glyph counts.
class TParagraph {
public:
    TParagraph(const QFont& font, QStringView text);

    qsizetype Words() const { return static_cast<qsizetype>(words_.size()); }
    qsizetype Start(qsizetype word) const { return words_[word].start; }
    qsizetype End(qsizetype word) const { return words_[word].end; }
    // The width of the line from from (0 or a word's start) to the end of word last.
    qreal Width(qsizetype from, qsizetype last) const;
    TTextLayout::TLine Line(qsizetype from, qsizetype last, bool decorated) const;

private:
    struct TWord {
        qsizetype start;
        qsizetype end;
        qreal x = 0;     // the pen at its start
        qreal tail = 0;  // its width when it ends a line
    };

    qreal X(qsizetype i) const { return line_.cursorToX(static_cast<int>(i)); }
    qreal Tail(const TWord& word) const;
    // The glyph of the character at index i when it is that character's own
    // glyph of the font, alone at pen position x.
    std::optional<quint32> OwnGlyph(qsizetype i, qreal x) const;

    const QFont& font_;
    QStringView text_;
    bool alone_;
    QTextLayout layout_;
    QTextLine line_;
    QList<QGlyphRun> runs_;
    QRawFont primary_;
    QFontMetricsF metrics_;
    std::vector<TWord> words_;
};

TParagraph::TParagraph(const QFont& font, QStringView text)
    : font_(font), text_(text), alone_(MeasuresAlone(text)), layout_(text.toString(), font), metrics_(font) {
    for (qsizetype i = 0; i < text.size();) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        const qsizetype start = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        if (i > start) words_.push_back({start, i});
    }
    if (alone_ || words_.empty()) return;
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    line_ = layout_.createLine();
    line_.setNumColumns(static_cast<int>(text.size()));
    layout_.endLayout();
    runs_ = line_.glyphRuns();
    primary_ = QRawFont::fromFont(font);
    for (TWord& word : words_) {
        word.x = X(word.start);
        word.tail = Tail(word);
    }
}

qreal TParagraph::Width(qsizetype from, qsizetype last) const {
    if (alone_) return NaturalWidth(*ShapedAlone(font_, text_.mid(from, End(last) - from)));
    return words_[last].x - X(from) + words_[last].tail;
}

qreal TParagraph::Tail(const TWord& word) const {
    const qsizetype last = word.end - 1;
    const qreal x = X(last);
    if (OwnGlyph(last, x)) {
        const qreal bearing = metrics_.rightBearing(text_[last]);
        return x - word.x + metrics_.horizontalAdvance(text_[last]) + std::max<qreal>(0, -bearing);
    }
    return NaturalWidth(*ShapedAlone(font_, text_.mid(word.start, word.end - word.start)));
}

std::optional<quint32> TParagraph::OwnGlyph(qsizetype i, qreal x) const {
    const QChar c = text_[i];
    if (c.isSurrogate() || c.isMark()) return std::nullopt;
    quint32 glyph = 0;
    int count = 1;
    if (!primary_.glyphIndexesForChars(&c, 1, &glyph, &count) || count != 1 || glyph == 0) return std::nullopt;
    const qreal next = X(i + 1);
    for (const QGlyphRun& run : runs_) {
        if (run.rawFont() != primary_) continue;
        const QList<QPointF> positions = run.positions();
        const QList<quint32> glyphs = run.glyphIndexes();
        for (qsizetype k = 0; k < positions.size(); ++k) {
            if (positions[k].x() != x || glyphs[k] != glyph) continue;
            if (k + 1 == positions.size() || positions[k + 1].x() == next) return glyph;
        }
    }
    return std::nullopt;
}

TTextLayout::TLine TParagraph::Line(qsizetype from, qsizetype last, bool decorated) const {
    TTextLayout::TLine line;
    line.width = qRound(Width(from, last));
    const qsizetype length = End(last) - from;
    // A decoration runs along a whole line, as far as the line's own shaping reaches.
    if (alone_ || decorated) {
        line.alone = ShapedAlone(font_, text_.mid(from, length));
        return line;
    }
    line.glyphs = line_.glyphRuns(static_cast<int>(from), static_cast<int>(length));
    qreal ascent = 0;
    for (const QGlyphRun& run : line.glyphs) ascent = std::max(ascent, run.rawFont().ascent());
    line.shift = QPointF(-X(from), ascent - line_.ascent());
    return line;
}

}  // namespace

TTextLayout::TTextLayout() = default;
TTextLayout::~TTextLayout() = default;

int TTextLayout::Height() const { return lineHeight_ * static_cast<int>(lines_.size()); }

bool TTextLayout::Holds(const QFont& font, const QString& text, int width, bool wordbreak) const {
    return laidOut_ && wordbreak == wordbreak_ && width >= lowest_ && width < highest_ && text == text_ && font == font_;
}

void TTextLayout::LayOut(const QFont& font, const QString& text, int width, bool wordbreak) {
    if (Holds(font, text, width, wordbreak)) return;
    font_ = font;
    text_ = text;
    wordbreak_ = wordbreak;
    laidOut_ = true;
    lines_.clear();
    // Every width breaks a text as it breaks it when no line is tested.
    lowest_ = std::numeric_limits<int>::min();
    highest_ = std::numeric_limits<int>::max();
    const bool decorated = font.underline() || font.strikeOut() || font.overline();
    // Each test of a line's width narrows the widths that decide it the same way.
    const auto fits = [&](qreal measured) {
        const int w = qRound(measured);
        if (w <= width) {
            lowest_ = std::max(lowest_, w);
            return true;
        }
        highest_ = std::min(highest_, w);
        return false;
    };
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = from;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        const TParagraph paragraph(font, QStringView(text).mid(from, end - from));
        const qsizetype words = paragraph.Words();
        if (words == 0) lines_.emplace_back();
        for (qsizetype first = 0, start = 0; first < words; start = first < words ? paragraph.Start(first) : 0) {
            qsizetype last = words - 1;
            if (wordbreak && !fits(paragraph.Width(start, last))) {
                last = first;
                while (last + 1 < words && fits(paragraph.Width(start, last + 1))) ++last;
            }
            lines_.push_back(paragraph.Line(start, last, decorated));
            first = last + 1;
        }
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n') ++end;
        from = end + 1;
    }
    width_ = 0;
    for (const TLine& line : lines_) width_ = std::max(width_, line.width);
    lineHeight_ = QFontMetrics(font).height();
}

void TTextLayout::Draw(QPainter& painter, int left, int top) const {
    for (const TLine& line : lines_) {
        const QPointF at(left, top);
        if (line.alone) line.alone->draw(&painter, at);
        for (const QGlyphRun& run : line.glyphs) painter.drawGlyphRun(at + line.shift, run);
        top += lineHeight_;
    }
}
