#include "desktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

class TQtDesktop final : public TDesktop {
public:
    Point CursorPos() const override { return PointFromQPoint(QCursor::pos()); }

    Rect ScreenRectAt(Point p) const override {
        const QScreen* screen = QGuiApplication::screenAt(QPoint(p.x, p.y));
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (!screen) return {};
        return RectFromQRect(screen->geometry());
    }

    bool ButtonDown(TMouseButton button) const override {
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
