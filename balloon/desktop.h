#pragma once
// What the balloon asks of the desktop: the cursor, the screen under a point,
// the window there, whether the window system places popups itself and what
// a popup must keep within, and the mouse buttons.
// Qt answers unless a test has substituted its own.
#include <cstdint>
#include <optional>

#include "platform/rect.h"

class QWidget;

enum class TMouseButton : std::uint8_t { Left, Right, Middle };

class TDesktop {
public:
    virtual ~TDesktop() = default;
    // The cursor position in screen coordinates.
    virtual Point CursorPos() const = 0;
    // The rectangle of the screen under p, with that screen's own origin;
    // the primary screen's when p lies on none.
    virtual Rect ScreenRectAt(Point p) const = 0;
    // The program's top-level window under p, hint windows left out; null
    // when there is none.
    virtual QWidget* WindowAt(Point p) const = 0;
    // True where a program cannot know where on the screen its windows lie
    // and the window system keeps popups on the screen by itself, flipping or
    // sliding them (Wayland). Positions are then good only relative to a
    // window of the program.
    virtual bool PlacesPopups() const = 0;
    // What a popup over owner (the program's window under p, or null), asked
    // for at asked beside the cursor's pixel p, must keep within for the
    // window system to leave it there, as far as the program can know it;
    // none when it knows nothing of it. Where the program places its windows
    // (X11), the screen under p. Where the window system places popups, the
    // compositor is asked where it would put such a popup (BoundsFromGrant);
    // of one that leaves popups wherever they are asked for, owner's screen
    // centred on owner is taken.
    virtual std::optional<Rect> PopupBounds(QWidget* owner, Point p, Rect asked) const = 0;
    virtual bool ButtonDown(TMouseButton button) const = 0;
};

// The desktop in use: the substitute if one is set, otherwise Qt's.
const TDesktop& Desktop();
// For tests: nullptr goes back to Qt's. The caller keeps ownership.
void SetDesktop(const TDesktop* substitute);
