#include "drawtext.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

struct TextLine {
    QStringView text;
    int width;
};

qsizetype SkipSpaces(QStringView s, qsizetype i) {
    while (i < s.size() && s[i] == u' ') ++i;
    return i;
}

qsizetype SkipWord(QStringView s, qsizetype i) {
    while (i < s.size() && s[i] != u' ') ++i;
    return i;
}

int Width(const QFontMetrics& fm, QStringView s) {
    while (!s.isEmpty() && s.back() == u' ') s.chop(1);
    return fm.horizontalAdvance(s.toString());
}

// The end of the line that starts at from: as many words as fit in limit,
// at least one.
qsizetype LineEnd(const QFontMetrics& fm, QStringView para, qsizetype from, int limit) {
    if (Width(fm, para.mid(from)) <= limit) return para.size();
    qsizetype end = SkipWord(para, SkipSpaces(para, from));
    while (end < para.size()) {
        const qsizetype next = SkipWord(para, SkipSpaces(para, end));
        if (Width(fm, para.mid(from, next - from)) > limit) break;
        end = next;
    }
    return end;
}

void BreakParagraph(const QFontMetrics& fm, QStringView para, int limit, bool wordbreak,
                    std::vector<TextLine>& lines) {
    qsizetype from = 0;
    do {
        const qsizetype end = wordbreak ? LineEnd(fm, para, from, limit) : para.size();
        const QStringView text = para.mid(from, end - from);
        lines.push_back({text, Width(fm, text)});
        from = SkipSpaces(para, end);
    } while (from < para.size());
}

std::vector<TextLine> Lines(const QFontMetrics& fm, QStringView text, int limit, unsigned flags) {
    std::vector<TextLine> lines;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = from;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        BreakParagraph(fm, text.mid(from, end - from), limit, flags & DT_WORDBREAK, lines);
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n') ++end;
        from = end + 1;
    }
    return lines;
}

}  // namespace

Rect CalcTextRect(const QFont& font, const QString& text, Rect rect, unsigned flags) {
    Q_ASSERT(flags & DT_NOPREFIX);
    const QFontMetrics fm(font);
    const std::vector<TextLine> lines = Lines(fm, text, rect.Width(), flags);
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    rect.right = static_cast<std::int16_t>(rect.left + widest);
    rect.bottom = static_cast<std::int16_t>(rect.top + fm.height() * static_cast<int>(lines.size()));
    return rect;
}

void DrawText(TBitmap& dst, const QFont& font, TColor color, const QString& text, Rect rect,
              unsigned flags) {
    Q_ASSERT(flags & DT_NOPREFIX);
    QPainter painter(&dst.Image());
    painter.setFont(font);
    painter.setPen(ColorToQColor(color));
    painter.setClipRect(ToQRect(rect));
    const QFontMetrics fm = painter.fontMetrics();
    int baseline = rect.top + fm.ascent();
    for (const TextLine& line : Lines(fm, text, rect.Width(), flags)) {
        painter.drawText(QPoint(rect.left, baseline), line.text.toString());
        baseline += fm.height();
    }
}
