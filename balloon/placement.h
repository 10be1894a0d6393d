#pragma once
// Where a balloon goes next to the mouse cursor. Pure functions of the
// cursor, the window's size and the screen under the cursor, or what the
// window system tells of it.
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
// screen, where the program knows nothing of where its windows lie on it,
// the preferred side stands. With tipDepth, the shadow's depth, the window
// is placed so that the pointer's tip, which lies that far inside the
// shadow's edges, meets the cursor in every corner, rather than the window's
// edge.
TBalloonPlacement PlaceBalloon(int width, int height, Point p, BalloonTypes::TBalloonPosition position,
                               const std::optional<Rect>& screen, int tipDepth = 0);

// The screen as far as a window system that keeps popups on it tells it,
// from where it put one asked for at asked: on each axis on which it moved
// the popup by more than a pixel, flipping or sliding it, the screen ends at
// the granted rectangle's edge on the side it moved the popup towards; the
// other edges are unknown and lie as far off as a pixel can.
Rect BoundsFromGrant(Rect asked, Rect granted);

// A screen of width x height with window in its middle: where a window
// system that leaves popups wherever they are asked for has put window,
// when it puts windows where shells commonly do.
Rect CentredBounds(Rect window, int width, int height);
