#pragma once
// What only Qt's private interface can tell, kept in this one place: it ties
// the package to the exact Qt it was built with, which dpkg-shlibdeps records.
#include <QFont>
#include <QtGlobal>
#include <optional>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QDBusConnection>
#endif

class QWindow;

// The tool-tip font the platform theme gives, or none when it gives none or
// there is no application yet.
std::optional<QFont> ThemeTipFont();

// The Wayland platform's wl_display, and a window's xdg_surface, as its
// plugin names them; null on another platform or before the surface exists.
void* WaylandDisplay();
void* WaylandXdgSurface(QWindow& window);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The connection on which Qt's bridge speaks to the desktop's accessibility
// bus, or none when the platform has no such bridge.
std::optional<QDBusConnection> AccessibilityBridgeBus();
#endif
