#include "qtprivate.h"

#include <QGuiApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformtheme.h>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>
#endif

// Public API cannot tell a theme without a tip font from one whose tip font
// is the application's: QToolTip::font() answers the application's font for
// both.
std::optional<QFont> ThemeTipFont() {
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    const QFont* font = theme ? theme->font(QPlatformTheme::TipLabelFont) : nullptr;
    if (!font) return std::nullopt;
    return *font;
}

// Qt 6.4 offers a window's shell surface through no public interface.
void* WaylandDisplay() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? native->nativeResourceForIntegration("wl_display") : nullptr;
}

void* WaylandXdgSurface(QWindow& window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? native->nativeResourceForWindow("xdg_surface", &window) : nullptr;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before 6.8 Qt sends no announcement, and listeners take a signal as the
// program's only when it comes on the bridge's own connection.
std::optional<QDBusConnection> AccessibilityBridgeBus() {
    const QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    // Another platform's accessibility is no bridge to the bus.
    auto* bridge = integration ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility()) : nullptr;
    if (!bridge) return std::nullopt;
    return bridge->dBusConnection();
}
#endif
