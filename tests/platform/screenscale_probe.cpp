// Prints what the program makes of the screen it starts on: the resolution
// forms are scaled by, the device pixels to the logical pixel, and in device
// pixels the main window's designed width (381) and its font's designed
// height (17), as the platform layer scales them.
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdio>

#include "platform/application.h"
#include "platform/scaling.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const TScaling scaling(ScreenPixelsPerInch());
    std::printf("ppi=%d ratio=%g width=%ld font=%ld\n", scaling.PixelsPerInch(), ratio,
                std::lround(scaling.Scale(381) * ratio), std::lround(scaling.Scale(17) * ratio));
    // Out before the leak check that ends a sanitized build without flushing:
    // Qt's Wayland plugin leaves its display's objects at exit.
    std::fflush(stdout);
    return 0;
}
