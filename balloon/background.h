#pragma once
// The pixels under a balloon window, taken before it is shown where nothing
// composites: an opaque surface does not show the screen beneath it, so its
// painting starts from this copy. Tests may substitute the source.
#include <QRect>
#include <functional>

#include "platform/bitmap.h"

// The pixels of the screen under r (screen coordinates): r's logical size,
// scale device pixels to the logical pixel.
using TBackgroundSource = std::function<TBitmap(const QRect& r, qreal scale)>;

// The background under r: from the substitute if one is set; otherwise,
// where the windowing system lets the screen be read (X11, and the headless
// platform where one window holds all of r), the screen under r; elsewhere,
// or when the read fails, the program's own visible windows under r, drawn
// as they draw themselves, over the desktop's window colour.
TBitmap CaptureBackground(const QRect& r, qreal scale);
// For tests: an empty function goes back to the screen.
void SetBackgroundSource(TBackgroundSource source);
