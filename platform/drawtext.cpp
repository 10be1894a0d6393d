#include "drawtext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A line shaped once, for its width and then for drawing it.
struct TextLine {
    std::unique_ptr<QTextLayout> layout;
    int width = 0;
};

qsizetype SkipSpaces(QStringView s, qsizetype i) {
    while (i < s.size() && s[i] == u' ') ++i;
    return i;
}

qsizetype SkipWord(QStringView s, qsizetype i) {
    while (i < s.size() && s[i] != u' ') ++i;
    return i;
}

TextLine Shaped(const QFont& font, QStringView s) {
    while (!s.isEmpty() && s.back() == u' ') s.chop(1);
    TextLine line{std::make_unique<QTextLayout>(s.toString(), font), 0};
    line.layout->setCacheEnabled(true);
    line.layout->beginLayout();
    const QTextLine shaped = line.layout->createLine();
    line.layout->endLayout();
    line.width = shaped.isValid() ? qRound(shaped.naturalTextWidth()) : 0;
    return line;
}

// The line that starts at from: as many words as fit in limit, at least one.
// Sets end to where the line stops.
TextLine FittingLine(const QFont& font, QStringView para, qsizetype from, int limit, qsizetype& end) {
    end = para.size();
    TextLine line = Shaped(font, para.mid(from));
    if (line.width <= limit) return line;
    end = SkipWord(para, SkipSpaces(para, from));
    line = Shaped(font, para.mid(from, end - from));
    while (end < para.size()) {
        const qsizetype next = SkipWord(para, SkipSpaces(para, end));
        TextLine longer = Shaped(font, para.mid(from, next - from));
        if (longer.width > limit) break;
        line = std::move(longer);
        end = next;
    }
    return line;
}

void BreakParagraph(const QFont& font, QStringView para, int limit, bool wordbreak,
                    std::vector<TextLine>& lines) {
    qsizetype from = 0;
    do {
        qsizetype end = para.size();
        lines.push_back(wordbreak ? FittingLine(font, para, from, limit, end) : Shaped(font, para));
        from = SkipSpaces(para, end);
    } while (from < para.size());
}

std::vector<TextLine> Lines(const QFont& font, QStringView text, int limit, unsigned flags) {
    std::vector<TextLine> lines;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = from;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        BreakParagraph(font, text.mid(from, end - from), limit, flags & DT_WORDBREAK, lines);
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n') ++end;
        from = end + 1;
    }
    return lines;
}

}  // namespace

Rect CalcTextRect(const QFont& font, const QString& text, Rect rect, unsigned flags) {
    const std::vector<TextLine> lines = Lines(font, text, rect.Width(), flags);
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return MakeRect(rect.left, rect.top, rect.left + widest,
                    rect.top + QFontMetrics(font).height() * static_cast<int>(lines.size()));
}

void DrawText(TBitmap& dst, const QFont& font, TColor color, const QString& text, Rect rect,
              unsigned flags) {
    QPainter painter(&dst.Image());
    painter.setPen(ColorToQColor(color));
    painter.setClipRect(ToQRect(rect));
    const int lineHeight = QFontMetrics(font).height();
    int top = rect.top;
    for (const TextLine& line : Lines(font, text, rect.Width(), flags)) {
        line.layout->draw(&painter, QPointF(rect.left, top));
        top += lineHeight;
    }
}
