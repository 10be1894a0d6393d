/*
 * Owns the one checker bitmap and lends it out by plain pointer, which FreeShadePattern leaves
 * dangling.
 */
#include "shadepattern.h"

#include <memory>

#include "platform/exitprocs.h"
#include "platform/rasterops.h"

namespace {

std::unique_ptr<TBitmap> shade_pattern;

}  // namespace

const TBitmap* ShadePattern() { return shade_pattern.get(); }

void CreateShadePattern() {
    // Drawn in a local first, so a failed allocation leaves shade_pattern as it was.
    auto pattern = std::make_unique<TBitmap>(8, 8);
    FillRect(*pattern, {0, 0, 8, 8}, clWhite);
    // Starting x at the low bit of y shifts odd rows by one: row 0 blackens 0, 2, 4, 6 and row 1
    // blackens 1, 3, 5, 7.
    for (int y = 0; y < 8; ++y)
        for (int x = (y & 1); x < 8; x += 2) SetPixel(*pattern, x, y, clBlack);
    shade_pattern = std::move(pattern);
    AddExitProc(FreeShadePattern);
}

void FreeShadePattern() { shade_pattern.reset(); }
