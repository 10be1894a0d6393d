#pragma once
// A button glyph: a bitmap holding NumGlyphs images of equal width side by
// side (first: enabled, second: disabled), whose bottom-left pixel's colour
// is drawn transparent. With one image the disabled look is made from it.
#include <QPixmap>

class QImage;

struct TGlyphImages {
    QPixmap Enabled;
    QPixmap Disabled;
};

TGlyphImages SplitGlyph(const QImage& bitmap, int numGlyphs);
