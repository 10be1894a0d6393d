/*
 * Decides by Qt's platform name first, and only on X11 asks the platform plugin about the primary
 * screen.
 */
#include "compositing.h"

#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <QScreen>

bool WindowSystemComposites() {
    if (!qGuiApp) return false;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return true;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = QGuiApplication::primaryScreen();
    // The resource is a flag in pointer form: non-null means compositing.
    return native && screen && native->nativeResourceForScreen(QByteArrayLiteral("compositingenabled"), screen);
}
