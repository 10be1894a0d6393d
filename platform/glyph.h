#pragma once
// A button glyph: a bitmap holding NumGlyphs images of equal width side by
// side (first: enabled, second: disabled), whose bottom-left pixel's colour
// is drawn transparent. With one image the disabled look is made from it.
// Each version of the picture is split alike.
#include "picture.h"

struct TGlyphImages {
    TPicture Enabled;
    TPicture Disabled;
};

TGlyphImages SplitGlyph(const TPicture& bitmap, int numGlyphs);
