#pragma once
// The frame a window manager will draw around a top-level window, known
// before the window is first mapped: on X11 the window manager's answer to
// _NET_REQUEST_FRAME_EXTENTS, in the window's logical pixels. No frame (all
// zero) off X11, without a window manager that offers the request, or when
// it has not answered within a fifth of a second.
#include <QMargins>

class QWidget;

// Makes window's native window only where a window manager offers the
// request, so that elsewhere the window can still be placed before Qt makes it.
QMargins FrameExtents(QWidget& window);
