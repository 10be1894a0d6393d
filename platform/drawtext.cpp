/*
 * Measuring lays the text out in a TTextLayout and reads its size; drawing passes the layout to a
 * TTextPainter on the bitmap. The forms without a layout make one for the single call.
 */
#include "drawtext.h"

#include "textpainter.h"

Rect CalcTextRect(TTextLayout& layout, const QFont& font, const QString& text, Rect rect, unsigned flags) {
    // Only rect's width limits the layout; its height is not used.
    layout.LayOut(font, text, rect.Width(), flags & DT_WORDBREAK);
    return MakeRect(rect.left, rect.top, rect.left + layout.Width(), rect.top + layout.Height());
}

void DrawText(TBitmap& dst, TTextLayout& layout, const QFont& font, TColor color, const QString& text, Rect rect,
              unsigned flags) {
    TTextPainter(dst).DrawText(layout, font, color, text, rect, flags);
}

Rect CalcTextRect(const QFont& font, const QString& text, Rect rect, unsigned flags) {
    TTextLayout layout;
    return CalcTextRect(layout, font, text, rect, flags);
}

void DrawText(TBitmap& dst, const QFont& font, TColor color, const QString& text, Rect rect,
              unsigned flags) {
    TTextLayout layout;
    DrawText(dst, layout, font, color, text, rect, flags);
}
