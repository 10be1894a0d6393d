#include "rasterops.h"

#include <QtGlobal>
#include <algorithm>
#include <cstring>

namespace {

Rect Clipped(Rect r, const TBitmap& b) {
    return {std::max<std::int16_t>(r.left, 0), std::max<std::int16_t>(r.top, 0),
            static_cast<std::int16_t>(std::min<int>(r.right, b.Width())),
            static_cast<std::int16_t>(std::min<int>(r.bottom, b.Height()))};
}

void FillRow(TBitmap& dst, int y, int x0, int x1, std::uint32_t pixel) {
    if (y < 0 || y >= dst.Height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, dst.Width());
    if (x0 < x1) std::fill(dst.Scanline(y) + x0, dst.Scanline(y) + x1, pixel);
}

template <typename Op>
void CombineRows(std::uint32_t* d, const std::uint32_t* s, int n, Op op) {
    for (int i = 0; i < n; ++i) d[i] = op(d[i], s[i]);
}

}  // namespace

void FillRect(TBitmap& dst, Rect r, TColor color) {
    const Rect c = Clipped(r, dst);
    const std::uint32_t pixel = ColorToPixel(color);
    for (int y = c.top; y < c.bottom; ++y) FillRow(dst, y, c.left, c.right, pixel);
}

void SetPixel(TBitmap& dst, int x, int y, TColor color) {
    if (x >= 0 && y >= 0 && x < dst.Width() && y < dst.Height()) dst.Scanline(y)[x] = ColorToPixel(color);
}

void BitBlt(TBitmap& dst, int x, int y, int width, int height, const TBitmap& src, int sx, int sy,
            TRop rop) {
    // Clip the block to both bitmaps, moving source and destination together.
    const int skipX = std::max({0, -x, -sx});
    const int skipY = std::max({0, -y, -sy});
    x += skipX, sx += skipX, width -= skipX;
    y += skipY, sy += skipY, height -= skipY;
    width = std::min({width, dst.Width() - x, src.Width() - sx});
    height = std::min({height, dst.Height() - y, src.Height() - sy});
    for (int row = 0; row < height; ++row) {
        std::uint32_t* d = dst.Scanline(y + row) + x;
        const std::uint32_t* s = src.Scanline(sy + row) + sx;
        switch (rop) {
        case SRCCOPY: std::memmove(d, s, sizeof(std::uint32_t) * std::max(width, 0)); break;
        case SRCPAINT: CombineRows(d, s, width, [](std::uint32_t a, std::uint32_t b) { return a | b; }); break;
        case SRCAND: CombineRows(d, s, width, [](std::uint32_t a, std::uint32_t b) { return a & b; }); break;
        }
    }
}

void CopyRect(TBitmap& dst, Rect dstRect, const TBitmap& src, Rect srcRect) {
    Q_ASSERT(dstRect.Width() == srcRect.Width() && dstRect.Height() == srcRect.Height());
    BitBlt(dst, dstRect.left, dstRect.top, dstRect.Width(), dstRect.Height(), src, srcRect.left,
           srcRect.top, SRCCOPY);
}

void PatBlt(TBitmap& dst, Rect r, const TBitmap& pattern, TPatRop rop) {
    Q_ASSERT(rop == DPa);
    const Rect c = Clipped(r, dst);
    const int pw = pattern.Width();
    const int ph = pattern.Height();
    if (pw <= 0 || ph <= 0) return;
    for (int y = c.top; y < c.bottom; ++y) {
        std::uint32_t* d = dst.Scanline(y);
        const std::uint32_t* p = pattern.Scanline(y % ph);
        int px = c.left % pw;
        for (int x = c.left; x < c.right; ++x) {
            d[x] &= p[px];
            if (++px == pw) px = 0;
        }
    }
}

void PaintRgn(TBitmap& dst, const TRegion& rgn, TColor color) {
    const std::uint32_t pixel = ColorToPixel(color);
    for (const TRun& run : rgn.Runs()) FillRow(dst, run.y, run.x0, run.x1, pixel);
}

void FrameRgn(TBitmap& dst, const TRegion& rgn, TColor color, int width, int height) {
    PaintRgn(dst, FrameRegion(rgn, width, height), color);
}
