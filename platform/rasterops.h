#pragma once
// Drawing on bitmaps with the raster operations the program names. Colours are
// resolved when drawn; everything is clipped to the destination (and, for
// transfers, to the source).
#include <cstdint>

#include "bitmap.h"
#include "color.h"
#include "rect.h"
#include "region.h"

// Transfers of a source onto a destination.
enum TRop : std::uint32_t {
    SRCCOPY = 0x00CC0020,   // source
    SRCPAINT = 0x00EE0086,  // destination OR source
    SRCAND = 0x008800C6,    // destination AND source
};
// Transfers of a pattern onto a destination.
enum TPatRop : std::uint32_t {
    DPa = 0x00A000C9,  // destination AND pattern
};

void FillRect(TBitmap& dst, Rect r, TColor color);
void SetPixel(TBitmap& dst, int x, int y, TColor color);
// The width x height block of src at (sx, sy) combined by rop into dst at (x, y);
// only SRCCOPY may take dst itself as src.
void BitBlt(TBitmap& dst, int x, int y, int width, int height, const TBitmap& src, int sx, int sy,
            TRop rop);
// A plain copy of srcRect of src into dstRect of dst; both rectangles have one size.
void CopyRect(TBitmap& dst, Rect dstRect, const TBitmap& src, Rect srcRect);
// r of dst combined by rop with pattern tiled from dst's origin.
void PatBlt(TBitmap& dst, Rect r, const TBitmap& pattern, TPatRop rop);
void PaintRgn(TBitmap& dst, const TRegion& rgn, TColor color);
// Paints the frame of rgn, as FrameRegion gives it, with color.
void FrameRgn(TBitmap& dst, const TRegion& rgn, TColor color, int width, int height);
