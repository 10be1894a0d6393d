/*
 * Draws by writing 32-bit pixels straight into a bitmap's rows. Transfers and patterns are clipped
 * before they reach the row helpers that combine pixels, which check no bounds; fills of
 * rectangles and regions end in FillRow, which clips for itself. AND and OR take a plain loop when
 * neither bitmap has alpha, and otherwise go pixel by pixel through Combined, which treats pixels
 * that are not opaque apart.
 */
#include "rasterops.h"

#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using Rows = TPixelRows<std::uint32_t>;

// A rectangle wholly outside comes back inverted rather than zeroed: 120 to 130 on a bitmap 100
// wide gives left 120, right 100. Callers must take right <= left as empty.
Rect Clipped(Rect r, const TBitmap& b) {
    return MakeRect(std::max<int>(r.left, 0), std::max<int>(r.top, 0), std::min<int>(r.right, b.Width()),
                    std::min<int>(r.bottom, b.Height()));
}

void FillRow(const Rows& rows, int width, int height, int y, int x0, int x1, std::uint32_t pixel) {
    if (y < 0 || y >= height) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width);
    if (x0 < x1) std::fill(rows[y] + x0, rows[y] + x1, pixel);
}

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Alpha is the top byte, so a pixel is at least kOpaque just when that byte is 255.
bool Opaque(std::uint32_t pixel) { return pixel >= kOpaque; }

// With identity the operation's neutral pixel; see the header.
template <typename Op>
std::uint32_t Combined(std::uint32_t d, std::uint32_t s, Op op, std::uint32_t identity) {
    if (Opaque(d) && Opaque(s)) return op(d, s);
    // Over a transparent d of 0, AND with black stores black, while white, the identity, leaves 0.
    return Opaque(s) && s != identity ? s : d;
}

// __restrict promises that d and s do not overlap, so no row may be combined with itself. alpha is
// tested once, outside the loops.
template <typename Op>
void CombineRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n, Op op,
                std::uint32_t identity, bool alpha) {
    if (!alpha) {
        for (int i = 0; i < n; ++i) d[i] = op(d[i], s[i]);
        return;
    }
    for (int i = 0; i < n; ++i) d[i] = Combined(d[i], s[i], op, identity);
}

bool AnyAlpha(const TBitmap& a, const TBitmap& b) { return a.Format().alpha || b.Format().alpha; }

// Pixels [x0, x1) of row ANDed with tile, a pattern row pw pixels wide laid
// from the row's start. The tile's column is counted: a division at every
// pixel cost more than the rest of the balloon's paint.
void PatRow(std::uint32_t* row, int x0, int x1, const std::uint32_t* tile, int pw, bool alpha) {
    // x0 must not be negative, or the remainder would index before the tile. From x0 = 10 with pw
    // = 8, px runs 2 to 7, then 0.
    int px = x0 % pw;
    if (alpha) {
        for (int x = x0; x < x1; ++x, px = px + 1 == pw ? 0 : px + 1)
            row[x] = Combined(row[x], tile[px], std::bit_and<>(), kWhite);
        return;
    }
    for (int x = x0; x < x1; ++x, px = px + 1 == pw ? 0 : px + 1) row[x] &= tile[px];
}

}  // namespace

void FillRect(TBitmap& dst, Rect r, TColor color) {
    const Rect c = Clipped(r, dst);
    const std::uint32_t pixel = ColorToPixel(color);
    const Rows rows = dst.Rows();
    for (int y = c.top; y < c.bottom; ++y) FillRow(rows, dst.Width(), dst.Height(), y, c.left, c.right, pixel);
}

void SetPixel(TBitmap& dst, int x, int y, TColor color) {
    if (x >= 0 && y >= 0 && x < dst.Width() && y < dst.Height()) dst.Rows()[y][x] = ColorToPixel(color);
}

void BitBlt(TBitmap& dst, int x, int y, int width, int height, const TBitmap& src, int sx, int sy,
            TRop rop) {
    // Clip the block to both bitmaps, moving source and destination together.
    const int skipX = std::max({0, -x, -sx});
    const int skipY = std::max({0, -y, -sy});
    // With x = -3 and sx = -5, skipX is 5: the block starts at x = 2, sx = 0 and is five columns
    // narrower.
    x += skipX, sx += skipX, width -= skipX;
    y += skipY, sy += skipY, height -= skipY;
    width = std::min({width, dst.Width() - x, src.Width() - sx});
    height = std::min({height, dst.Height() - y, src.Height() - sy});
    // A negative width would become a huge size in memmove; a height of zero or less just skips
    // the loop below.
    if (width <= 0) return;
    const Rows d = dst.Rows();
    const TPixelRows<const std::uint32_t> s = src.Rows();
    const bool alpha = AnyAlpha(dst, src);
    for (int row = 0; row < height; ++row) {
        std::uint32_t* to = d[y + row] + x;
        const std::uint32_t* from = s[sy + row] + sx;
        switch (rop) {
        case SRCCOPY: std::memmove(to, from, sizeof(std::uint32_t) * width); break;
        case SRCPAINT: CombineRow(to, from, width, std::bit_or<>(), kOpaque, alpha); break;
        case SRCAND: CombineRow(to, from, width, std::bit_and<>(), kWhite, alpha); break;
        }
    }
}

void CopyRect(TBitmap& dst, Rect dstRect, const TBitmap& src, Rect srcRect) {
    Q_ASSERT(dstRect.Width() == srcRect.Width() && dstRect.Height() == srcRect.Height());
    BitBlt(dst, dstRect.left, dstRect.top, dstRect.Width(), dstRect.Height(), src, srcRect.left,
           srcRect.top, SRCCOPY);
}

void PatBlt(TBitmap& dst, Rect r, const TBitmap& pattern, TPatRop rop) {
    // TPatRop has one value, so the code below ANDs without a switch; a second would need a branch
    // here and in PatRgn.
    Q_ASSERT(rop == DPa);
    const Rect c = Clipped(r, dst);
    const int pw = pattern.Width();
    const int ph = pattern.Height();
    if (pw <= 0 || ph <= 0 || c.IsEmpty()) return;
    // Each pattern row tiled across the rectangle once, so that rows AND straight through.
    const int n = c.Width();
    std::vector<std::uint32_t> tiled(static_cast<std::size_t>(n) * ph);
    const TPixelRows<const std::uint32_t> p = pattern.Rows();
    for (int py = 0; py < ph; ++py)
        for (int i = 0, px = c.left % pw; i < n; ++i, px = px + 1 == pw ? 0 : px + 1)
            tiled[py * n + i] = p[py][px];
    const Rows d = dst.Rows();
    const bool alpha = AnyAlpha(dst, pattern);
    // y % ph picks the pattern row, and c.left % pw above its first column, both counted from
    // dst's origin, so that neighbouring rectangles join without a seam.
    for (int y = c.top; y < c.bottom; ++y)
        CombineRow(d[y] + c.left, tiled.data() + (y % ph) * n, n, std::bit_and<>(), kWhite, alpha);
}

void PatRgn(TBitmap& dst, const TRegion& rgn, const TBitmap& pattern, TPatRop rop) {
    Q_ASSERT(rop == DPa);
    const int pw = pattern.Width();
    const int ph = pattern.Height();
    if (pw <= 0 || ph <= 0) return;
    const Rows d = dst.Rows();
    const TPixelRows<const std::uint32_t> p = pattern.Rows();
    const bool alpha = AnyAlpha(dst, pattern);
    for (const TRun& run : rgn.Runs()) {
        if (run.y < 0 || run.y >= dst.Height()) continue;
        const int x0 = std::max<int>(run.x0, 0);
        const int x1 = std::min<int>(run.x1, dst.Width());
        if (x0 < x1) PatRow(d[run.y], x0, x1, p[run.y % ph], pw, alpha);
    }
}

void PaintRgn(TBitmap& dst, const TRegion& rgn, TColor color) {
    const std::uint32_t pixel = ColorToPixel(color);
    const Rows rows = dst.Rows();
    const int w = dst.Width();
    const int h = dst.Height();
    // The runs go in unclipped, as FillRow checks the row and both ends.
    for (const TRun& run : rgn.Runs()) FillRow(rows, w, h, run.y, run.x0, run.x1, pixel);
}

void FrameRgn(TBitmap& dst, const TRegion& rgn, TColor color, int width, int height) {
    PaintRgn(dst, FrameRegion(rgn, width, height), color);
}
