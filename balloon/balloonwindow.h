#pragma once
// TBalloonWindow: the balloon-shaped hint window. It sizes itself to its
// caption, the shadow and the room beside the cursor, in logical pixels, and
// paints the balloon at the device's pixels. Where the desktop composites
// (DesktopCompositesProc) its surface has per-pixel alpha and the balloon is
// painted over transparent pixels, so that what lies beneath shows through
// as it changes; elsewhere it paints over the pixels that lay under it when
// it was shown. Either way it looks shaped also where no window region clips
// it. It takes no input, never takes the focus and never erases its
// background. It reads the settings of the component through FSettings;
// once that component is gone it sizes and paints as the standard hint
// window does.
#include <memory>
#include <optional>

#include "balloongeometry.h"
#include "balloonsettings.h"
#include "platform/bitmap.h"
#include "balloonpaint.h"
#include "platform/drawtext.h"
#include "platform/hintwindow.h"

class TBalloonWindow : public THintWindow {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TBalloonWindow(QObject* owner);

    // The settings to draw with, or null when their component is gone.
    std::shared_ptr<const TBalloonSettings> Settings() const { return FSettings.lock(); }

    BalloonTypes::TBalloonPosition Corner() const { return FCorner; }
    TColor FillColor() const { return FFillColor; }
    TColor FrameColor() const { return FFrameColor; }

    // The layout of this window for its size, ShadowDepth and FCorner.
    TBalloonLayout CalcBalloonLayout() const;
    // The balloon region in Shape, moved by offset when offset is positive,
    // rasterised at the window's device pixels.
    TRegion CreateBalloonRegion(Rect body, TBalloonPoints points, int offset) const;
    // Sizes the window to its caption in its canvas font, with the point it
    // belongs to and the screen under it as the desktop gives them.
    void CalcBalloonSize();
    // Where the pointer points: the hint's anchor, or the desktop's cursor,
    // read once for all the steps of a showing under way.
    Point PointedAt() const;

protected:
    // The base size first; the balloon's size stands.
    void CaptionChanged() override;
    void paintEvent(QPaintEvent* event) override;
    // The hide notification: the hook, if it serves this window, goes, and
    // so do the copy of the pixels beneath and what the paint kept.
    void hideEvent(QHideEvent* event) override;

    // Readies a showing at (left, top) over owner, the window under the
    // cursor: hides the window if it is shown, so that it never copies
    // itself; chooses the surface by DesktopCompositesProc and, for an opaque
    // one, takes the pixels under the window's rectangle there; and makes
    // owner the window's transient parent, which Wayland places it against.
    void PrepareShowing(int left, int top, QWidget* owner);

    // Holds PointedAt for the showing under way while it lives.
    class TShowingPoint {
    public:
        explicit TShowingPoint(TBalloonWindow& window);
        ~TShowingPoint() { window_.showingAt_.reset(); }
        TShowingPoint(const TShowingPoint&) = delete;
        TShowingPoint& operator=(const TShowingPoint&) = delete;

    private:
        TBalloonWindow& window_;
    };

    TBalloonSettingsLink FSettings;
    BalloonTypes::TBalloonPosition FCorner = BalloonTypes::bpAboveLeft;
    TColor FFillColor = 0;
    TColor FFrameColor = 0;

private:
    void Paint(const TBalloonSettings& settings);
    // A native window keeps the surface it was made with: a change of kind
    // makes it anew.
    void UseTranslucentSurface(bool translucent);
    TBitmapFormat SurfaceFormat() const;

    // The point of the showing under way: each read of the cursor costs the
    // X server a round trip, and the cursor may move between two reads.
    std::optional<Point> showingAt_;
    // The pixels beneath the window, or transparent ones that stand for them.
    std::optional<TBitmap> background_;
    // The caption's lines, measured for the size and drawn by the paint.
    TTextLayout captionLayout_;
    // What the paint keeps while the window is shown at one size; a paint at
    // another size lets it go before it makes its own.
    TBalloonCanvas canvas_;
};
