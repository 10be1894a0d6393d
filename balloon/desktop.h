#pragma once
// What the balloon asks of the desktop: the cursor, the screen under a point
// and the mouse buttons. Qt answers unless a test has substituted its own.
#include <cstdint>

#include "platform/rect.h"

enum class TMouseButton : std::uint8_t { Left, Right, Middle };

class TDesktop {
public:
    virtual ~TDesktop() = default;
    // The cursor position in screen coordinates.
    virtual Point CursorPos() const = 0;
    // The rectangle of the screen under p, with that screen's own origin;
    // the primary screen's when p lies on none.
    virtual Rect ScreenRectAt(Point p) const = 0;
    virtual bool ButtonDown(TMouseButton button) const = 0;
};

// The desktop in use: the substitute if one is set, otherwise Qt's.
const TDesktop& Desktop();
// For tests: nullptr goes back to Qt's. The caller keeps ownership.
void SetDesktop(const TDesktop* substitute);
