#include "textpainter.h"

#include "drawtext.h"

TTextPainter::TTextPainter(TBitmap& dst) : painter_(&dst.Image()) {}

void TTextPainter::DrawText(TTextLayout& layout, const QFont& font, TColor color, const QString& text, Rect rect,
                            unsigned flags) {
    layout.LayOut(font, text, rect.Width(), flags & DT_WORDBREAK);
    // A new pen or clip is made on the heap, even one equal to the last.
    const QColor pen = ColorToQColor(color);
    if (pen_ != pen) painter_.setPen(*(pen_ = pen));
    const QRect clip = ToQRect(rect);
    if (clip_ != clip) painter_.setClipRect(*(clip_ = clip));
    layout.Draw(painter_, rect.left, rect.top);
}
