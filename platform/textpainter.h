#pragma once
// A painter kept open on one bitmap for text drawn on it again and again: it
// takes a new pen or clip only when a text asks for another, so that drawing
// again in the same colour and rectangle makes nothing new. The bitmap
// outlives it; its pixels may be drawn on directly meanwhile.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <optional>

#include "bitmap.h"
#include "color.h"
#include "rect.h"
#include "textlayout.h"

class TTextPainter {
public:
    explicit TTextPainter(TBitmap& dst);
    TTextPainter(const TTextPainter&) = delete;
    TTextPainter& operator=(const TTextPainter&) = delete;

    // As DrawText (drawtext.h) draws on the bitmap.
    void DrawText(TTextLayout& layout, const QFont& font, TColor color, const QString& text, Rect rect,
                  unsigned flags);

private:
    QPainter painter_;
    std::optional<QColor> pen_;
    std::optional<QRect> clip_;
};
