#include "balloonpaint.h"

#include "balloon/shadepattern.h"
#include "platform/drawtext.h"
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

TBitmap CreateWindowBitmap(int width, int height) { return TBitmap(width, height); }

void PaintBalloonShape(TBitmap& canvas, Rect body, const TBalloonPoints& points, int offset,
                       TBalloonShape shape, TColor fill, TColor frame) {
    const TRegion region = CreateBalloonRegion(body, points, offset, shape);
    PaintRgn(canvas, region, fill);
    // A frame in the fill's colour adds no pixel.
    if (frame != fill) FrameRgn(canvas, region, frame, 1, 1);
}

void PaintBalloon(TBitmap& surface, const TBalloonLook& look, const QString& caption) {
    const int w = surface.Width();
    const int h = surface.Height();
    const TBalloonLayout layout = CalcBalloonLayout(w, h, look.ShadowDepth, look.Corner);
    TBitmap image = CreateWindowBitmap(w, h);
    TBitmap shade = CreateWindowBitmap(w, h);
    TBitmap mask = CreateWindowBitmap(w, h);
    const Rect full = MakeRect(0, 0, w, h);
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
    DrawText(image, look.Font, look.TextColor, caption, layout.TextRect, DT_WORDBREAK);
    BitBlt(surface, 0, 0, w, h, image, 0, 0, SRCCOPY);
}
