#pragma once
// A desktop a test sets: where the cursor is, the screen under it, the
// window there, whether it places popups itself, the buttons held. Install
// it with SetDesktop.
#include <algorithm>
#include <vector>

#include "balloon/desktop.h"

class TFakeDesktop final : public TDesktop {
public:
    Point cursor{100, 100};
    Rect screen{0, 0, 640, 480};
    std::vector<TMouseButton> held;
    QWidget* window = nullptr;
    bool placesPopups = false;

    Point CursorPos() const override { return cursor; }
    Rect ScreenRectAt(Point) const override { return screen; }
    QWidget* WindowAt(Point) const override { return window; }
    bool PlacesPopups() const override { return placesPopups; }
    bool ButtonDown(TMouseButton button) const override { return std::ranges::find(held, button) != held.end(); }
};
