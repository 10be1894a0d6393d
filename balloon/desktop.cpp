/*
 * Answers the balloon's questions about the desktop from Qt, converting between Qt's points and
 * rectangles and the program's own. Desktop() chooses between this object and a substitute at each
 * call, so a reference kept across SetDesktop still points to the earlier one.
 */
#include "desktop.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QWidget>

#include "platform/hintwindow.h"

namespace {

class TQtDesktop final : public TDesktop {
public:
    Point CursorPos() const override { return PointFromQPoint(QCursor::pos()); }

    Rect ScreenRectAt(Point p) const override {
        const QScreen* screen = QGuiApplication::screenAt(QPoint(p.x, p.y));
        // Screens of unequal size leave gaps between them, and a point there belongs to none.
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (!screen) return {};
        return RectFromQRect(screen->geometry());
    }

    QWidget* WindowAt(Point p) const override {
        QWidget* window = QApplication::topLevelAt(QPoint(p.x, p.y));
        // A hint window on top gives null, not the window beneath it; it is recognised by its
        // object name.
        return window && window->objectName() != QLatin1String(kHintWindowName) ? window : nullptr;
    }

    bool PlacesPopups() const override {
        // Matching the prefix also accepts platform names such as wayland-egl.
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }

    bool ButtonDown(TMouseButton button) const override {
        // This is the state as of the events Qt has processed so far, not a fresh query of the
        // device.
        return QGuiApplication::mouseButtons() & QtButton(button);
    }

private:
    static Qt::MouseButton QtButton(TMouseButton button) {
        switch (button) {
            case TMouseButton::Left: return Qt::LeftButton;
            case TMouseButton::Right: return Qt::RightButton;
            case TMouseButton::Middle: return Qt::MiddleButton;
        }
        return Qt::NoButton;
    }
};

const TDesktop* substitute = nullptr;

}  // namespace

const TDesktop& Desktop() {
    static const TQtDesktop qt;
    return substitute ? *substitute : qt;
}

void SetDesktop(const TDesktop* desktop) { substitute = desktop; }
