/*
 * Allocates the pixels of off-screen bitmaps and counts the objects alive. A moved-from bitmap
 * still counts until its destructor runs, so the move constructor adds one and move assignment
 * changes nothing.
 */
#include "bitmap.h"

#include <new>
#include <utility>

namespace {

int live_bitmaps = 0;
TBitmapProbe bitmap_probe = nullptr;

QImage NewImage(int width, int height, TBitmapFormat format) {
    // Called before the constructor's body, so a probe that throws leaves the count as it was.
    if (bitmap_probe) bitmap_probe();
    // QSize rounds each side: 5 logical pixels at scale 1.5 become 8, which is why the logical
    // size is stored separately.
    const QSize pixels = QSize(width, height) * format.scale;
    QImage image(pixels, format.alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // An empty size gives a null image too, and that is no failure.
    if (image.isNull() && !pixels.isEmpty()) throw std::bad_alloc();
    image.setDevicePixelRatio(format.scale);
    if (format.alpha) image.fill(Qt::transparent);
    return image;
}

}  // namespace

TBitmap::TBitmap(int width, int height, TBitmapFormat format)
    : image_(NewImage(width, height, format)), logicalWidth_(width), logicalHeight_(height) {
    ++live_bitmaps;
}
TBitmap::TBitmap(TBitmap&& other) noexcept
    : image_(std::move(other.image_)), logicalWidth_(other.logicalWidth_), logicalHeight_(other.logicalHeight_) {
    ++live_bitmaps;
}
TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
    image_ = std::move(other.image_);
    logicalWidth_ = other.logicalWidth_;
    logicalHeight_ = other.logicalHeight_;
    return *this;
}
TBitmap::~TBitmap() { --live_bitmaps; }

int TBitmap::LiveCount() { return live_bitmaps; }

void SetBitmapProbe(TBitmapProbe probe) { bitmap_probe = probe; }
