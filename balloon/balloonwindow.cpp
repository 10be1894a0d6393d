#include "balloonwindow.h"

#include <QHideEvent>
#include <QPainter>
#include <new>

#include "background.h"
#include "balloonpaint.h"
#include "balloonsize.h"
#include "desktop.h"
#include "hinthook.h"

using namespace BalloonTypes;

TBalloonWindow::TBalloonWindow(QObject* owner) : THintWindow(owner) {
    // A popup that is disabled: no border, no input; a press over it reaches
    // the window beneath, where the hook sees it.
    setWindowFlags(windowFlags() | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

TBalloonLayout TBalloonWindow::CalcBalloonLayout() const {
    const auto settings = Settings();
    return ::CalcBalloonLayout(width(), height(), settings ? settings->ShadowDepth : 0, FCorner);
}

TRegion TBalloonWindow::CreateBalloonRegion(Rect body, TBalloonPoints points, int offset) const {
    const auto settings = Settings();
    return ::CreateBalloonRegion(body, points, offset, settings ? settings->Shape : bsRoundRect);
}

void TBalloonWindow::CalcBalloonSize() {
    const auto settings = Settings();
    if (!settings) return;
    const Point cursor = Desktop().CursorPos();
    const Rect screen = Desktop().ScreenRectAt(cursor);
    const TBalloonSize size = ::CalcBalloonSize(CanvasFont().ToQFont(), Caption(), cursor.x, screen.left,
                                                screen.Width(), settings->ShadowDepth, settings->MaxWidthPixels);
    resize(size.Width, size.Height);
}

void TBalloonWindow::CaptionChanged() {
    THintWindow::CaptionChanged();
    CalcBalloonSize();
}

void TBalloonWindow::CaptureBackgroundAt(int left, int top) {
    if (isVisible()) hide();
    surface_.reset();
    surface_.emplace(CaptureBackground(QRect(left, top, width(), height())));
}

void TBalloonWindow::paintEvent(QPaintEvent* event) {
    const auto settings = Settings();
    if (!settings) return THintWindow::paintEvent(event);
    // Qt's event loop carries no exception: a paint without memory shows nothing.
    try {
        Paint(*settings);
    } catch (const std::bad_alloc&) {
        surface_.reset();
    }
}

void TBalloonWindow::Paint(const TBalloonSettings& settings) {
    if (!surface_ || surface_->Image().size() != size()) {
        surface_.reset();
        surface_.emplace(CaptureBackground(QRect(mapToGlobal(QPoint(0, 0)), size())));
    }
    const TBalloonLook look{settings.ShadowDepth, settings.ShadowStyle, settings.Shape, FCorner,
                            FFillColor,           FFrameColor,          CanvasFont().ToQFont(),
                            CanvasFont().Color()};
    PaintBalloon(*surface_, look, Caption());
    QPainter(this).drawImage(0, 0, surface_->Image());
}

void TBalloonWindow::hideEvent(QHideEvent* event) {
    THintWindow::hideEvent(event);
    if (HintWindowHandle == this) RemoveHintHook();
    surface_.reset();
}
