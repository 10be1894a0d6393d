#pragma once
// Text measured and drawn in a rectangle, left and top aligned, one line per
// carriage return (13), line feed or both together (a break that ends the
// text opens no further line). With DT_WORDBREAK, the only flag, a line also
// breaks at the spaces before a word that would pass the rectangle's right
// edge; the spaces at a break are dropped, and a word longer than the line
// stays whole on a line of its own. Ampersands are plain characters.
#include <QFont>
#include <QString>

#include "bitmap.h"
#include "color.h"
#include "rect.h"
#include "textlayout.h"

enum TDrawTextFlags : unsigned {
    DT_WORDBREAK = 0x0010,
};

// The text's measure: rect with its right edge at the widest line and its
// bottom at the last line (one font height per line; no line for an empty text).
Rect CalcTextRect(const QFont& font, const QString& text, Rect rect, unsigned flags);
// Draws text in color without a background, clipped to rect.
void DrawText(TBitmap& dst, const QFont& font, TColor color, const QString& text, Rect rect,
              unsigned flags);
// The same, with the lines laid out in layout, which keeps them.
Rect CalcTextRect(TTextLayout& layout, const QFont& font, const QString& text, Rect rect, unsigned flags);
void DrawText(TBitmap& dst, TTextLayout& layout, const QFont& font, TColor color, const QString& text, Rect rect,
              unsigned flags);
