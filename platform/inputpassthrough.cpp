#include "inputpassthrough.h"

#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <QWindow>

void LetInputPassThrough(QWidget& window) {
    Q_ASSERT(window.windowFlags().testFlag(Qt::WindowTransparentForInput));
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    window.winId();
    // A Wayland window's mask is its input region, clipped to its surface.
    window.windowHandle()->setMask(QRegion(-1, -1, 1, 1));
}
