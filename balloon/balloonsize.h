#pragma once
// The size of a balloon window from its caption: the caption is measured in
// the room beside the cursor (at most maxWidthPixels) less the decoration,
// and the window adds the decoration, the pointer and the shadow around it.
#include <QFont>
#include <QString>

#include "balloon/balloontypes.h"
#include "platform/drawtext.h"
#include "platform/rect.h"

struct TBalloonSize {
    int Width;
    int Height;
    friend bool operator==(const TBalloonSize&, const TBalloonSize&) = default;
};

// The width the caption is measured in, for a cursor at cursorX on a screen
// screenWidth pixels wide starting at screenLeft.
int BalloonTextWidth(int cursorX, int screenLeft, int screenWidth, TShadowDepth depth,
                     int maxWidthPixels);
// The window for a caption that measured as measured (left and top 0).
TBalloonSize BalloonSizeForText(Rect measured, TShadowDepth depth);
// Both of the above around the measure of caption in font.
TBalloonSize CalcBalloonSize(const QFont& font, const QString& caption, int cursorX, int screenLeft,
                             int screenWidth, TShadowDepth depth, int maxWidthPixels);
// The same, with the caption's lines laid out in layout, which keeps them.
TBalloonSize CalcBalloonSize(TTextLayout& layout, const QFont& font, const QString& caption, int cursorX,
                             int screenLeft, int screenWidth, TShadowDepth depth, int maxWidthPixels);
