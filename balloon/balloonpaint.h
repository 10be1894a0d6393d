#pragma once
// The balloon's picture, composed off-screen: background, shadow (shaded
// through ShadePattern or solid, ShadowDepth pixels right and down), the
// framed balloon over it, and the caption in the text rectangle.
#include <QFont>
#include <QString>
#include <memory>

#include "balloon/balloongeometry.h"
#include "balloon/balloontypes.h"
#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/drawtext.h"

struct TBalloonLook {
    TShadowDepth ShadowDepth = 0;
    BalloonTypes::TBalloonShadowStyle ShadowStyle = BalloonTypes::ssShaded;
    BalloonTypes::TBalloonShape Shape = BalloonTypes::bsRoundRect;
    BalloonTypes::TBalloonPosition Corner = BalloonTypes::bpAboveLeft;
    TColor FillColor = clWhite;
    TColor FrameColor = clBlack;
    QFont Font;
    TColor TextColor = clBlack;
};

// surface is the window: its logical size is the window's and its pixels are
// the device's. It holds the pixels under the window on entry, or, with
// per-pixel alpha, transparent pixels that stand for them; it holds the
// balloon's picture on return. Shown over what lies beneath, both give the
// same picture. Painting over its own picture gives the same picture. The
// bitmaps made for the paint are released on every exit; an error (a bitmap
// that cannot be had) passes on. A shaded shadow needs CreateShadePattern to
// have run; its checker is laid on device pixels.
void PaintBalloon(TBitmap& surface, const TBalloonLook& look, const QString& caption);

// What a window keeps from one paint to the next: the work bitmap the
// picture is composed in, the regions of the shapes and the painter of the
// caption, made by the first paint at a size and look and kept until the
// size or look changes or Release, so that a paint after it makes nothing.
class TBalloonCanvas {
public:
    TBalloonCanvas();
    ~TBalloonCanvas();
    TBalloonCanvas(const TBalloonCanvas&) = delete;
    TBalloonCanvas& operator=(const TBalloonCanvas&) = delete;

    // The picture PaintBalloon paints over background, which is left as it
    // is, the caption with the lines of captionLayout; it lives in the work
    // bitmap until the next Paint or Release.
    const TBitmap& Paint(const TBitmap& background, const TBalloonLook& look, const QString& caption,
                         TTextLayout& captionLayout);
    void Release();

private:
    struct TKept;
    std::unique_ptr<TKept> kept_;
};

// A new bitmap of the window's logical size in format; the caller owns it.
TBitmap CreateWindowBitmap(int width, int height, TBitmapFormat format);
