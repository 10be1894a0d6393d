/*
 * Composes the balloon back to front in a work bitmap: the background first, then the shadow, the
 * filled body with its pointer, the frame and the caption. The bitmap, the regions and the text
 * painter are kept under a key of size, format, depth, shape and corner. Colours, shadow style,
 * font and caption stay outside the key and are read at each paint, so changing them rebuilds
 * nothing.
 */
#include "balloonpaint.h"

#include "balloon/shadepattern.h"
#include "platform/devicepixels.h"
#include "platform/rasterops.h"
#include "platform/textpainter.h"

using namespace BalloonTypes;

namespace {

// What the work bitmap and the shapes depend on.
struct TCanvasKey {
    int width;
    int height;
    TBitmapFormat format;
    TShadowDepth depth;
    TBalloonShape shape;
    TBalloonPosition corner;
    // The format takes part, so a change of scale or of alpha at the same logical size also
    // remakes the bitmap and regions.
    friend bool operator==(const TCanvasKey&, const TCanvasKey&) = default;
};

}  // namespace

struct TBalloonCanvas::TKept {
    TKept(const TCanvasKey& key, const TBalloonLayout& layout);

    TCanvasKey key;
    // Declared before text, so it is built before the painter opens on it and destroyed after the
    // painter has gone.
    TBitmap image;
    TRegion balloon;
    TRegion frame;
    // Where the shadow shows beside the balloon, which is painted over the rest.
    TRegion shadow;
    // Open on image while it lives.
    TTextPainter text;
};

TBalloonCanvas::TKept::TKept(const TCanvasKey& key, const TBalloonLayout& layout)
    : key(key),
      image(CreateWindowBitmap(key.width, key.height, key.format)),
      balloon(CreateBalloonRegion(layout.BodyRect, layout.Points, 0, key.shape, key.format.scale)),
      frame(FrameRegion(balloon, DeviceLineWidth(key.format.scale), DeviceLineWidth(key.format.scale))),
      text(image) {
    if (key.depth <= 0) return;
    // At scale 1 CreateShadowRegion returns the whole moved shape, so the balloon is taken out
    // here; above 1 it is already out and this changes nothing.
    shadow = CombineRgn(
        CreateShadowRegion(balloon, layout.BodyRect, layout.Points, key.depth, key.shape, key.format.scale), balloon,
        RGN_DIFF);
}

TBalloonCanvas::TBalloonCanvas() = default;
TBalloonCanvas::~TBalloonCanvas() = default;

void TBalloonCanvas::Release() { kept_.reset(); }

const TBitmap& TBalloonCanvas::Paint(const TBitmap& background, const TBalloonLook& look, const QString& caption,
                                     TTextLayout& captionLayout) {
    const TCanvasKey key{background.LogicalWidth(), background.LogicalHeight(), background.Format(),
                         look.ShadowDepth,          look.Shape,                 look.Corner};
    const TBalloonLayout layout = CalcBalloonLayout(key.width, key.height, key.depth, key.corner);
    if (!kept_ || kept_->key != key) {
        // Letting the old set go first keeps two work bitmaps from existing at once, and leaves
        // kept_ empty if making the new one throws.
        kept_.reset();
        kept_ = std::make_unique<TKept>(key, layout);
    }
    TBitmap& image = kept_->image;
    // The layout is logical but the copy is in device pixels: 100 x 60 at scale 2 copies 200 x
    // 120. It also wipes the previous picture from the kept bitmap.
    const Rect full = MakeRect(0, 0, background.Width(), background.Height());
    CopyRect(image, full, background, full);
    if (key.depth > 0) {
        if (look.ShadowStyle == ssShaded) {
            Q_ASSERT(ShadePattern());
            PatRgn(image, kept_->shadow, *ShadePattern(), DPa);
        } else {
            PaintRgn(image, kept_->shadow, clBlack);
        }
    }
    PaintRgn(image, kept_->balloon, look.FillColor);
    // A frame in the fill's colour adds no pixel.
    if (look.FrameColor != look.FillColor) PaintRgn(image, kept_->frame, look.FrameColor);
    kept_->text.DrawText(captionLayout, look.Font, look.TextColor, caption, layout.TextRect, DT_WORDBREAK);
    return image;
}

void PaintBalloon(TBitmap& surface, const TBalloonLook& look, const QString& caption) {
    TBalloonCanvas canvas;
    TTextLayout captionLayout;
    const TBitmap& picture = canvas.Paint(surface, look, caption, captionLayout);
    // The surface was only read until now; the picture belongs to canvas, so it must be copied
    // before canvas goes out of scope.
    BitBlt(surface, 0, 0, surface.Width(), surface.Height(), picture, 0, 0, SRCCOPY);
}

TBitmap CreateWindowBitmap(int width, int height, TBitmapFormat format) { return TBitmap(width, height, format); }
