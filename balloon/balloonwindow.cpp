/*
 * Sizes the hint window to its caption, readies its surface and paints the balloon. A showing
 * holds one cursor point, measures the caption into captionLayout_, then has PrepareShowing choose
 * the surface and take the pixels beneath; paint events compose these through canvas_, and hiding
 * drops them. Each step locks the settings for itself, because the component may go between two
 * steps.
 */
#include "balloonwindow.h"

#include <QHideEvent>
#include <QWindow>
#include <new>

#include "background.h"
#include "balloonpaint.h"
#include "balloonsize.h"
#include "desktop.h"
#include "hinthook.h"
#include "platform/inputpassthrough.h"
#include "platform/windowcopy.h"
#include "syshint.h"

using namespace BalloonTypes;

TBalloonWindow::TBalloonWindow(QObject* owner) : THintWindow(owner) {
    // A popup that is disabled: no border, no input; a press over it reaches
    // the window beneath, where the hook sees it.
    setWindowFlags(windowFlags() | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

TBalloonLayout TBalloonWindow::CalcBalloonLayout() const {
    // The locked pointer keeps the record alive for the call; without settings the depth counts as
    // 0.
    const auto settings = Settings();
    return ::CalcBalloonLayout(width(), height(), settings ? settings->ShadowDepth : 0, FCorner);
}

TRegion TBalloonWindow::CreateBalloonRegion(Rect body, TBalloonPoints points, int offset) const {
    const auto settings = Settings();
    return ::CreateBalloonRegion(body, points, offset, settings ? settings->Shape : bsRoundRect, devicePixelRatio());
}

// The measured lines stay in captionLayout_ for Paint to draw, so this must run again after a
// change of font, as ActivateHint does after ChooseLook. Without settings the size is left as it
// is.
void TBalloonWindow::CalcBalloonSize() {
    const auto settings = Settings();
    if (!settings) return;
    const Point cursor = PointedAt();
    const Rect screen = Desktop().ScreenRectAt(cursor);
    const TBalloonSize size = ::CalcBalloonSize(captionLayout_, CanvasFont().ToQFont(), Caption(), cursor.x,
                                                screen.left, screen.Width(), settings->ShadowDepth,
                                                settings->MaxWidthPixels);
    resize(size.Width, size.Height);
}

Point TBalloonWindow::PointedAt() const {
    // A held point wins over the anchor, and the anchor over the cursor.
    if (showingAt_) return *showingAt_;
    const std::optional<QPoint> anchor = Anchor();
    return anchor ? PointFromQPoint(*anchor) : Desktop().CursorPos();
}

TBalloonWindow::TShowingPoint::TShowingPoint(TBalloonWindow& window) : window_(window) {
    // Nothing is held yet, so this reads the anchor or cursor afresh. Holders must not nest: the
    // inner one's end would empty the point for the outer.
    window_.showingAt_ = window_.PointedAt();
}

void TBalloonWindow::CaptionChanged() {
    THintWindow::CaptionChanged();
    CalcBalloonSize();
}

TBitmapFormat TBalloonWindow::SurfaceFormat() const {
    // Alpha follows the window attribute, so the format is right only once UseTranslucentSurface
    // has chosen the surface.
    return {testAttribute(Qt::WA_TranslucentBackground), devicePixelRatio()};
}

void TBalloonWindow::UseTranslucentSurface(bool translucent) {
    if (translucent == testAttribute(Qt::WA_TranslucentBackground)) return;
    // The native window goes before the attribute changes; winId in PrepareShowing then makes one
    // of the new kind.
    if (testAttribute(Qt::WA_WState_Created)) destroy();
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    // Qt takes a window that paints every pixel as opaque.
    setAttribute(Qt::WA_OpaquePaintEvent, !translucent);
}

void TBalloonWindow::PrepareShowing(int left, int top, QWidget* owner) {
    // Hiding comes before the capture, and through hideEvent also drops the kept canvas and this
    // window's hook.
    if (isVisible()) hide();
    background_.reset();
    UseTranslucentSurface(DesktopCompositesProc && DesktopCompositesProc());
    const TBitmapFormat format = SurfaceFormat();
    // With alpha nothing is captured: background_ stays empty and the first Paint fills it with a
    // transparent bitmap.
    if (!format.alpha) background_.emplace(CaptureBackground(QRect(left, top, width(), height()), format.scale));
    LetInputPassThrough(*this);
    // Forces the native window into being, since windowHandle is null before that and the next
    // line uses it.
    winId();
    windowHandle()->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
}

void TBalloonWindow::paintEvent(QPaintEvent* event) {
    const auto settings = Settings();
    if (!settings) return THintWindow::paintEvent(event);
    // Qt's event loop carries no exception: a paint without memory shows nothing.
    try {
        Paint(*settings);
    } catch (const std::bad_alloc&) {
        // Dropping both gives their memory back and lets the next paint start from nothing instead
        // of from half-made state.
        background_.reset();
        canvas_.Release();
    }
}

void TBalloonWindow::Paint(const TBalloonSettings& settings) {
    const TBitmapFormat format = SurfaceFormat();
    // Normally the background from PrepareShowing still fits and is reused; a new size, scale or
    // kind of surface makes another, for an opaque window from its present place on the screen.
    if (!background_ || background_->Format() != format || background_->LogicalWidth() != width() ||
        background_->LogicalHeight() != height()) {
        // Emptied first because emplace would build the new bitmap while the old one still held
        // its memory.
        background_.reset();
        background_.emplace(format.alpha ? TBitmap(width(), height(), format)
                                         : CaptureBackground(QRect(mapToGlobal(QPoint(0, 0)), size()), format.scale));
    }
    const TBalloonLook look{settings.ShadowDepth, settings.ShadowStyle, settings.Shape, FCorner,
                            FFillColor,           FFrameColor,          CanvasFont().ToQFont(),
                            CanvasFont().Color()};
    CopyToWindow(*this, canvas_.Paint(*background_, look, Caption(), captionLayout_).Image());
}

void TBalloonWindow::hideEvent(QHideEvent* event) {
    THintWindow::hideEvent(event);
    // The hook may by now serve another hint window, whose dismissal must go on working.
    if (HintWindowHandle == this) RemoveHintHook();
    background_.reset();
    canvas_.Release();
}
