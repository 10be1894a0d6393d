/*
 * Turns a caption into a window size: it picks a text width, measures the caption wrapped to that
 * width, then adds the margins and shadow depth back. The shorter overload takes the same path
 * with a layout it throws away.
 */
#include "balloonsize.h"

#include <algorithm>


namespace {

constexpr int kDecoration = 33;
constexpr int kHeightDecoration = 38;
constexpr int kMinWidth = 59;

}  // namespace

int BalloonTextWidth(int cursorX, int screenLeft, int screenWidth, TShadowDepth depth,
                     int maxWidthPixels) {
    // Takes the wider side of the cursor. With the cursor at 300 on a screen from 0 to 1000, room
    // is 700; a maximum of 400 and depth 4 then give 400 - 37 = 363.
    const int room = std::max(cursorX - screenLeft, screenLeft + screenWidth - cursorX);
    return std::min(maxWidthPixels, room) - (depth + kDecoration);
}

TBalloonSize BalloonSizeForText(Rect measured, TShadowDepth depth) {
    // Only the width has a floor: text 10 wide at depth 4 gives 47, which is raised to 59.
    return {std::max(measured.right + depth + kDecoration, kMinWidth),
            measured.bottom + depth + kHeightDecoration};
}

TBalloonSize CalcBalloonSize(TTextLayout& layout, const QFont& font, const QString& caption, int cursorX,
                             int screenLeft, int screenWidth, TShadowDepth depth, int maxWidthPixels) {
    const int width = BalloonTextWidth(cursorX, screenLeft, screenWidth, depth, maxWidthPixels);
    const Rect limit = MakeRect(0, 0, width, 0);
    return BalloonSizeForText(CalcTextRect(layout, font, caption, limit, DT_WORDBREAK), depth);
}

TBalloonSize CalcBalloonSize(const QFont& font, const QString& caption, int cursorX, int screenLeft,
                             int screenWidth, TShadowDepth depth, int maxWidthPixels) {
    TTextLayout layout;
    return CalcBalloonSize(layout, font, caption, cursorX, screenLeft, screenWidth, depth, maxWidthPixels);
}
