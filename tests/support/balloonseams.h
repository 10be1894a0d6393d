#pragma once
// Puts back every seam a balloon test may set, as the headless program has
// them: the desktop's own capabilities (a hint-font reader, no shaper, a
// compositing probe that finds none), the screen's own pixels beneath a
// balloon, Qt's desktop, bitmaps that never fail.
#include "balloon/background.h"
#include "balloon/desktop.h"
#include "balloon/syshint.h"
#include "platform/bitmap.h"

inline void ResetBalloonSeams() {
    LookUpCapabilities();
    SetBackgroundSource({});
    SetDesktop(nullptr);
    SetBitmapProbe(nullptr);
}
