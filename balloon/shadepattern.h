#pragma once
// The balloon unit's 8 x 8 checker that shades shadows: black where x + y is
// even, white elsewhere. It exists from CreateShadePattern, the unit's
// start-up step, until FreeShadePattern, which that step registers as an
// exit procedure.
#include "platform/bitmap.h"

// The pattern, or null outside its lifetime.
const TBitmap* ShadePattern();
void CreateShadePattern();
void FreeShadePattern();
