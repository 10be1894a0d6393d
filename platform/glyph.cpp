#include "glyph.h"

#include <QImage>

namespace {

QImage WithTransparentColor(QImage image, QRgb transparent) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (transparent & 0xFFFFFF)) line[x] = 0;
    }
    return image;
}

// Light pixels white and the others in the shadow grey, as disabled controls draw.
QImage Greyed(QImage image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0) line[x] = qGray(line[x]) > 192 ? qRgb(255, 255, 255) : qRgb(128, 128, 128);
    }
    return image;
}

}  // namespace

TGlyphImages SplitGlyph(const QImage& bitmap, int numGlyphs) {
    if (bitmap.isNull()) return {};
    numGlyphs = std::max(1, numGlyphs);
    const QRgb transparent = bitmap.pixel(0, bitmap.height() - 1);
    const int width = bitmap.width() / numGlyphs;
    const QImage enabled = WithTransparentColor(bitmap.copy(0, 0, width, bitmap.height()), transparent);
    const QImage disabled = numGlyphs > 1
        ? WithTransparentColor(bitmap.copy(width, 0, width, bitmap.height()), transparent)
        : Greyed(enabled);
    return {QPixmap::fromImage(enabled), QPixmap::fromImage(disabled)};
}
