/*
 * Cuts a strip of equally wide images into an enabled and a disabled picture, treating each
 * version of the bitmap separately through TPicture::Map. Every piece has its transparent colour
 * cleared as it is cut, so the greying that may follow can tell drawing from background by alpha
 * alone.
 */
#include "glyph.h"

#include <QImage>

namespace {

QImage WithTransparentColor(QImage image, QRgb transparent) {
    // The loops read each scan line as 32-bit QRgb values, so the image must have that layout
    // first.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The alpha byte is masked off on both sides, so a pixel matches by colour alone.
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

QImage Part(const QImage& bitmap, int index, int numGlyphs) {
    // Whole division: a strip 50 wide with 3 glyphs gives pieces of 16, and the last 2 columns go
    // unused.
    const int width = bitmap.width() / numGlyphs;
    return WithTransparentColor(bitmap.copy(index * width, 0, width, bitmap.height()),
                                bitmap.pixel(0, bitmap.height() - 1));
}

}  // namespace

TGlyphImages SplitGlyph(const TPicture& bitmap, int numGlyphs) {
    // Keeps the division in Part away from zero.
    numGlyphs = std::max(1, numGlyphs);
    const TPicture enabled = bitmap.Map([numGlyphs](const QImage& version) { return Part(version, 0, numGlyphs); });
    const TPicture disabled = numGlyphs > 1
        ? bitmap.Map([numGlyphs](const QImage& version) { return Part(version, 1, numGlyphs); })
        : enabled.Map(&Greyed);
    return {enabled, disabled};
}
