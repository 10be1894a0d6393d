#include "background.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "platform/hintwindow.h"
#include "platform/x11screenpixels.h"

namespace {

TBackgroundSource substitute;

// X11 reads its screen; the headless platform reads it from the window that
// holds all of r, as that window last painted itself.
bool GrabScreen(const QRect& r, TBitmap& into) {
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("offscreen")) return false;
    if (ReadX11ScreenPixels(r, into)) return true;
    QScreen* screen = QGuiApplication::screenAt(r.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    const QPoint origin = screen->geometry().topLeft();
    const QPixmap shot = screen->grabWindow(0, r.x() - origin.x(), r.y() - origin.y(), r.width(), r.height());
    if (shot.isNull()) return false;
    QPainter painter(&into.Image());
    painter.drawPixmap(0, 0, shot);
    return true;
}

// Hint windows are left out: a balloon must not paint itself into its own
// background.
void DrawOwnWindows(const QRect& r, TBitmap& into) {
    QPainter painter(&into.Image());
    painter.fillRect(QRect(QPoint(0, 0), r.size()), QApplication::palette().color(QPalette::Window));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->objectName() == QLatin1String(kHintWindowName)) continue;
        const QRect onScreen(window->mapToGlobal(QPoint(0, 0)), window->size());
        if (!onScreen.intersects(r)) continue;
        painter.drawPixmap(onScreen.topLeft() - r.topLeft(), window->grab());
    }
}

TBitmap ScreenBackground(const QRect& r, qreal scale) {
    TBitmap background(r.width(), r.height(), {false, scale});
    if (!GrabScreen(r, background)) DrawOwnWindows(r, background);
    return background;
}

}  // namespace

TBitmap CaptureBackground(const QRect& r, qreal scale) {
    return substitute ? substitute(r, scale) : ScreenBackground(r, scale);
}

void SetBackgroundSource(TBackgroundSource source) { substitute = std::move(source); }
