#pragma once
// Puts back every seam a balloon test may set, as the headless program has
// them: neither optional capability, the screen's own pixels beneath a
// balloon, Qt's desktop, bitmaps that never fail.
#include "balloon/background.h"
#include "balloon/desktop.h"
#include "balloon/syshint.h"
#include "platform/bitmap.h"

inline void ResetBalloonSeams() {
    SetWindowRgnProc = nullptr;
    RegQueryValueExProc = nullptr;
    SetBackgroundSource({});
    SetDesktop(nullptr);
    SetBitmapProbe(nullptr);
}
