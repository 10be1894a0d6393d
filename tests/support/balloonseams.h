#pragma once
// Puts back every seam a balloon test may set, as the headless program has
// them: neither optional capability, a desktop that does not composite, the
// screen's own pixels beneath a balloon, Qt's desktop, bitmaps that never
// fail.
#include "balloon/background.h"
#include "balloon/desktop.h"
#include "balloon/syshint.h"
#include "platform/bitmap.h"
#include "platform/compositing.h"

inline void ResetBalloonSeams() {
    SetWindowRgnProc = nullptr;
    RegQueryValueExProc = nullptr;
    DesktopCompositesProc = &WindowSystemComposites;
    SetBackgroundSource({});
    SetDesktop(nullptr);
    SetBitmapProbe(nullptr);
}
