#pragma once
// The balloon's picture, composed off-screen: background, shadow (shaded
// through ShadePattern or solid, ShadowDepth pixels right and down), the
// framed balloon over it, and the caption in the text rectangle.
#include <QFont>
#include <QString>

#include "balloon/balloongeometry.h"
#include "balloon/balloontypes.h"
#include "platform/bitmap.h"
#include "platform/color.h"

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

// surface is the window: it holds the pixels under the window on entry and
// the balloon's picture on return; its size is the window's. Painting over
// its own picture gives the same picture. The bitmaps made for the paint are
// released on every exit; an error (a bitmap that cannot be had) passes on.
// A shaded shadow needs CreateShadePattern to have run.
void PaintBalloon(TBitmap& surface, const TBalloonLook& look, const QString& caption);

// Fills the balloon region of body and points (moved by offset) with fill
// and frames it with a one-pixel outline of frame.
void PaintBalloonShape(TBitmap& canvas, Rect body, const TBalloonPoints& points, int offset,
                       BalloonTypes::TBalloonShape shape, TColor fill, TColor frame);

// A new bitmap of the window's size; the caller owns it.
TBitmap CreateWindowBitmap(int width, int height);
