/*
 * Answers the balloon's questions about cursor, screens, windows and buttons from Qt's state.
 * Desktop() hands out one shared object, or the substitute last stored by SetDesktop, which is
 * looked up again on each call. PopupBounds joins the pieces: the plain screen lookup where the
 * program places its own windows, otherwise a probe popup whose result placement.cpp turns into
 * bounds.
 */
#include "desktop.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "placement.h"
#include "platform/hintwindow.h"
#include "platform/popupprobe.h"
#include "platform/screenheads.h"

namespace {

class TQtDesktop final : public TDesktop {
public:
    Point CursorPos() const override { return PointFromQPoint(QCursor::pos()); }

    Rect ScreenRectAt(Point p) const override {
        const std::vector<Rect> heads = ScreenHeads();
        for (const Rect& head : heads)
            if (p.x >= head.left && p.x < head.right && p.y >= head.top && p.y < head.bottom) return head;
        // A point in a gap between screens gets the first head; with no heads at all the result is
        // an empty rectangle.
        return heads.empty() ? Rect{} : heads.front();
    }

    // Only where windows of the program overlap at p is the window system
    // asked which lies on top: on X11 the question is a round trip.
    QWidget* WindowAt(Point p) const override {
        const QPoint at(p.x, p.y);
        QWidget* holder = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // geometry() leaves out the window frame, so a point on a title bar is no hit.
            if (!window->isVisible() || IsHintWindow(window) || !window->geometry().contains(at)) continue;
            if (holder) return TopLevelAt(at);
            holder = window;
        }
        return holder;
    }

    bool PlacesPopups() const override {
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }

    std::optional<Rect> PopupBounds(QWidget* owner, Point p, Rect asked) const override {
        if (!PlacesPopups()) return ScreenRectAt(p);
        QWindow* parent = owner ? owner->window()->windowHandle() : nullptr;
        if (!parent) return std::nullopt;
        const QPoint origin = parent->geometry().topLeft();
        // The probe works relative to parent, so origin is taken off here and added back to both
        // rectangles below: with origin (100, 50), p (130, 90) is passed as (30, 40).
        const auto probe = ProbePopup(*parent, QPoint(p.x, p.y) - origin, QSize(asked.Width(), asked.Height()),
                                      asked.left >= p.x, asked.top >= p.y);
        if (!probe) return std::nullopt;
        if (probe->keptOnScreen)
            return BoundsFromGrant(RectFromQRect(probe->asked.translated(origin)),
                                   RectFromQRect(probe->granted.translated(origin)));
        // The granted place says nothing about screen edges here, so only the screen's size is
        // used.
        const QSize screen = parent->screen()->size();
        return CentredBounds(RectFromQRect(parent->frameGeometry()), screen.width(), screen.height());
    }

    bool ButtonDown(TMouseButton button) const override {
        return QGuiApplication::mouseButtons() & QtButton(button);
    }

private:
    static bool IsHintWindow(const QWidget* window) {
        return window->objectName() == QLatin1String(kHintWindowName);
    }

    static QWidget* TopLevelAt(QPoint p) {
        QWidget* window = QApplication::topLevelAt(p);
        return window && !IsHintWindow(window) ? window : nullptr;
    }

    static Qt::MouseButton QtButton(TMouseButton button) {
        switch (button) {
            case TMouseButton::Left: return Qt::LeftButton;
            case TMouseButton::Right: return Qt::RightButton;
            case TMouseButton::Middle: return Qt::MiddleButton;
        }
        // NoButton is zero, so ButtonDown answers false for a value outside the enumeration.
        return Qt::NoButton;
    }
};

// Not owned: it must outlive its use here or be unset first.
const TDesktop* substitute = nullptr;

}  // namespace

const TDesktop& Desktop() {
    static const TQtDesktop qt;
    return substitute ? *substitute : qt;
}

void SetDesktop(const TDesktop* desktop) { substitute = desktop; }
