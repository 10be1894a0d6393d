#pragma once
// The last step of a window's paint: its picture, composed off-screen at the
// window's device pixels, copied onto the window in one plain copy.
#include <QImage>

class QWidget;

// Copies picture onto window at (0, 0), from window's paint event. Where the
// paint goes to the pixels of the window's backing store, an image at the
// picture's scale and at least its size in one of the two 32-bit layouts,
// the rows go straight there; elsewhere (a rendering into another device,
// another layout) through Qt's painter. A picture with per-pixel alpha on a
// store without it shows its premultiplied colours, as the painter shows them.
void CopyToWindow(QWidget& window, const QImage& picture);
