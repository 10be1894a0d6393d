#pragma once
// Where a balloon goes next to the mouse cursor. Pure functions of the
// cursor, the window's size and the screen under the cursor.
#include <optional>

#include "balloontypes.h"
#include "platform/rect.h"

// Moves r, which is (0, 0, width, height) on entry, so that the balloon lies
// on the side of p named by corner: its edges on p's row and column, except
// bpBelowRight, which lies one pixel further right and down.
void PlaceAtCursor(Rect& r, Point p, BalloonTypes::TBalloonPosition corner);

struct TBalloonPlacement {
    BalloonTypes::TBalloonPosition corner;
    Rect rect;
    friend bool operator==(const TBalloonPlacement&, const TBalloonPlacement&) = default;
};

// Places a width x height window at p on the preferred side, then flips each
// axis whose edge leaves screen (below first, then above; right first, then
// left, the later test winning) and places it once more if the corner changed.
// A flipped window that still does not fit is left where it falls. Without a
// screen, where the program cannot know where its windows lie on it and the
// window system keeps popups on it by itself, the preferred side stands.
TBalloonPlacement PlaceBalloon(int width, int height, Point p, BalloonTypes::TBalloonPosition position,
                               const std::optional<Rect>& screen);
