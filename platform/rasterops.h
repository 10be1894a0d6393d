#pragma once
// Drawing on bitmaps with the raster operations the program names. Colours are
// resolved when drawn and drawn opaque; coordinates are the bitmaps' pixels;
// everything is clipped to the destination (and, for transfers, to the
// source). On a bitmap with per-pixel alpha a pixel that is not opaque stands
// for whatever lies beneath the window. ANDed or ORed with an opaque colour
// it takes that colour, except with the operation's identity (white for AND,
// black for OR), which leaves it as it is; a source pixel that is not opaque
// changes nothing. So AND with black and OR with white cover it, AND with
// white and OR with black keep it, as they would over any pixel beneath.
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
// The same over the pixels of rgn, in one pass over its runs.
void PatRgn(TBitmap& dst, const TRegion& rgn, const TBitmap& pattern, TPatRop rop);
void PaintRgn(TBitmap& dst, const TRegion& rgn, TColor color);
// Paints the frame of rgn, as FrameRegion gives it, with color.
void FrameRgn(TBitmap& dst, const TRegion& rgn, TColor color, int width, int height);
