#pragma once
// A desktop a test sets: where the cursor is and how far it moves each time
// it is read, the screen under it, the window there, what popups keep within
// where the window system places them itself, the buttons held; it keeps
// what the last popup asked. Install it with SetDesktop.
#include <algorithm>
#include <optional>
#include <vector>

#include "balloon/desktop.h"

class TFakeDesktop final : public TDesktop {
public:
    mutable Point cursor{100, 100};
    Point cursorStep{0, 0};
    Rect screen{0, 0, 640, 480};
    std::vector<TMouseButton> held;
    QWidget* window = nullptr;
    // Popups keep within the screen unless the window system places them.
    bool placesPopups = false;
    std::optional<Rect> popupBounds;
    mutable QWidget* askedOwner = nullptr;
    mutable Rect asked;

    Point CursorPos() const override {
        const Point read = cursor;
        cursor = MakePoint(read.x + cursorStep.x, read.y + cursorStep.y);
        return read;
    }
    Rect ScreenRectAt(Point) const override { return screen; }
    QWidget* WindowAt(Point) const override { return window; }
    bool PlacesPopups() const override { return placesPopups; }
    std::optional<Rect> PopupBounds(QWidget* owner, Point, Rect r) const override {
        askedOwner = owner;
        asked = r;
        return placesPopups ? popupBounds : std::optional<Rect>(screen);
    }
    bool ButtonDown(TMouseButton button) const override { return std::ranges::find(held, button) != held.end(); }
};
