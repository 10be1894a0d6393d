/*
 * Asks one desktop object about the buttons and stops at the first that is down.
 */
#include "mousebuttondown.h"

#include "desktop.h"

bool MouseButtonDown() {
    const TDesktop& desktop = Desktop();
    return desktop.ButtonDown(TMouseButton::Left) || desktop.ButtonDown(TMouseButton::Right) ||
           desktop.ButtonDown(TMouseButton::Middle);
}
