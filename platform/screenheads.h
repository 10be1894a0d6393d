#pragma once
// The screens a window may be placed on, however the X server reports them.
// Qt takes its screens from RandR's monitors; a server that joins several
// heads with Xinerama may report fewer monitors than heads (Xephyr
// +xinerama with two heads reports one monitor on a root as wide as both).
#include <vector>

#include "rect.h"

// The rectangles of the screens in Qt's coordinates: the Xinerama heads
// where the X server has more of them than Qt has screens, otherwise Qt's
// screens; the primary screen first.
std::vector<Rect> ScreenHeads();

// Of heads or screens, the heads when they are more.
std::vector<Rect> MoreOf(std::vector<Rect> heads, std::vector<Rect> screens);
