#include "bitmap.h"

#include <new>
#include <utility>

namespace {

int live_bitmaps = 0;
TBitmapProbe bitmap_probe = nullptr;

QImage NewImage(int width, int height) {
    if (bitmap_probe) bitmap_probe();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull() && width > 0 && height > 0) throw std::bad_alloc();
    return image;
}

}  // namespace

TBitmap::TBitmap(int width, int height) : image_(NewImage(width, height)) { ++live_bitmaps; }
TBitmap::TBitmap(TBitmap&& other) noexcept : image_(std::move(other.image_)) { ++live_bitmaps; }
TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
    image_ = std::move(other.image_);
    return *this;
}
TBitmap::~TBitmap() { --live_bitmaps; }

int TBitmap::LiveCount() { return live_bitmaps; }

void SetBitmapProbe(TBitmapProbe probe) { bitmap_probe = probe; }
