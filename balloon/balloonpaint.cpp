#include "balloonpaint.h"

#include "balloon/shadepattern.h"
#include "platform/devicepixels.h"
#include "platform/rasterops.h"

using namespace BalloonTypes;

namespace {

// The shadow through the checker: darkened background inside the balloon
// and its shifted copy, the image untouched elsewhere.
void PaintShadedShadow(TBitmap& image, TBitmap& shade, TBitmap& mask, const TBalloonLook& look,
                       const TBalloonLayout& layout) {
    const int w = image.Width();
    const int h = image.Height();
    const Rect full = MakeRect(0, 0, w, h);
    BitBlt(shade, 0, 0, w, h, image, 0, 0, SRCCOPY);
    PatBlt(shade, full, *ShadePattern(), DPa);
    FillRect(mask, full, clWhite);
    PaintBalloonShape(mask, layout.BodyRect, layout.Points, 0, look.Shape, clBlack, clBlack);
    PaintBalloonShape(mask, layout.BodyRect, layout.Points, look.ShadowDepth, look.Shape, clBlack, clBlack);
    BitBlt(shade, 0, 0, w, h, mask, 0, 0, SRCPAINT);
    BitBlt(image, 0, 0, w, h, shade, 0, 0, SRCAND);
}

}  // namespace

TBitmap CreateWindowBitmap(int width, int height, TBitmapFormat format) { return TBitmap(width, height, format); }

void PaintBalloonShape(TBitmap& canvas, Rect body, const TBalloonPoints& points, int offset,
                       TBalloonShape shape, TColor fill, TColor frame) {
    const qreal scale = canvas.Format().scale;
    const TRegion region = CreateBalloonRegion(body, points, offset, shape, scale);
    PaintRgn(canvas, region, fill);
    // A frame in the fill's colour adds no pixel.
    const int line = DeviceLineWidth(scale);
    if (frame != fill) FrameRgn(canvas, region, frame, line, line);
}

void PaintBalloon(TBitmap& surface, const TBalloonLook& look, const QString& caption) {
    TTextLayout captionLayout;
    PaintBalloon(surface, look, caption, captionLayout);
}

void PaintBalloon(TBitmap& surface, const TBalloonLook& look, const QString& caption, TTextLayout& captionLayout) {
    const int w = surface.LogicalWidth();
    const int h = surface.LogicalHeight();
    const TBalloonLayout layout = CalcBalloonLayout(w, h, look.ShadowDepth, look.Corner);
    TBitmap image = CreateWindowBitmap(w, h, surface.Format());
    TBitmap shade = CreateWindowBitmap(w, h, surface.Format());
    TBitmap mask = CreateWindowBitmap(w, h, surface.Format());
    const Rect full = MakeRect(0, 0, surface.Width(), surface.Height());
    CopyRect(image, full, surface, full);
    if (look.ShadowDepth > 0) {
        if (look.ShadowStyle == ssShaded) {
            Q_ASSERT(ShadePattern());
            PaintShadedShadow(image, shade, mask, look, layout);
        } else {
            PaintBalloonShape(image, layout.BodyRect, layout.Points, look.ShadowDepth, look.Shape, clBlack,
                              clBlack);
        }
    }
    PaintBalloonShape(image, layout.BodyRect, layout.Points, 0, look.Shape, look.FillColor, look.FrameColor);
    DrawText(image, captionLayout, look.Font, look.TextColor, caption, layout.TextRect, DT_WORDBREAK);
    BitBlt(surface, 0, 0, full.right, full.bottom, image, 0, 0, SRCCOPY);
}
