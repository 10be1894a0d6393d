#pragma once
// An off-screen colour bitmap of 32-bit pixels. An opaque bitmap holds
// 0xFFRRGGBB and its pixels are unspecified until drawn; a bitmap with
// per-pixel alpha, for a window the window system composites, holds
// premultiplied 0xAARRGGBB and starts fully transparent. A bitmap of a given
// logical size holds scale x scale pixels for each logical pixel (each side
// rounded to a whole pixel): drawing operations address its pixels, text its
// logical pixels. Bitmaps are not copied, only moved; every bitmap object
// alive is counted, so that tests can see that none leaks.
#include <QImage>
#include <cstdint>

// The rows of a bitmap's pixels for one drawing operation: valid until the
// bitmap is next drawn on through Qt.
template <typename Pixel>
struct TPixelRows {
    Pixel* bits;
    qsizetype stride;  // in pixels
    Pixel* operator[](int y) const { return bits + y * stride; }
};

struct TBitmapFormat {
    bool alpha = false;
    qreal scale = 1;
    friend bool operator==(const TBitmapFormat&, const TBitmapFormat&) = default;
};

class TBitmap {
public:
    // width x height logical pixels. Throws std::bad_alloc when the pixels
    // cannot be had.
    TBitmap(int width, int height, TBitmapFormat format = {});
    TBitmap(TBitmap&& other) noexcept;
    TBitmap& operator=(TBitmap&& other) noexcept;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    ~TBitmap();

    // In pixels.
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    int LogicalWidth() const { return logicalWidth_; }
    int LogicalHeight() const { return logicalHeight_; }
    TBitmapFormat Format() const { return {image_.hasAlphaChannel(), image_.devicePixelRatio()}; }

    std::uint32_t* Scanline(int y) { return reinterpret_cast<std::uint32_t*>(image_.scanLine(y)); }
    const std::uint32_t* Scanline(int y) const {
        return reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y));
    }
    std::uint32_t Pixel(int x, int y) const { return Scanline(y)[x]; }
    TPixelRows<std::uint32_t> Rows() {
        return {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.bytesPerLine() / 4};
    }
    TPixelRows<const std::uint32_t> Rows() const {
        return {reinterpret_cast<const std::uint32_t*>(image_.constBits()), image_.bytesPerLine() / 4};
    }
    // The pixels as Qt sees them, for a QPainter or to show them on a window;
    // a painter on them draws in logical pixels.
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

    // Bitmap objects now alive, in the whole program.
    static int LiveCount();

private:
    QImage image_;
    int logicalWidth_;
    int logicalHeight_;
};

// Test seam: when set, called before the pixels of every new bitmap are
// allocated; it may throw to stand for an allocation that fails.
using TBitmapProbe = void (*)();
void SetBitmapProbe(TBitmapProbe probe);
