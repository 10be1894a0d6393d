#pragma once
// The X server's own pixels of the screen, read in one request for the root
// window's: Qt's grab of a screen asks three times and makes a pixmap of
// them, and a balloon on a bare X server reads the screen at every showing.
#include <QRect>

#include "bitmap.h"

// The pixels under r (Qt's coordinates, on the screen that holds r's centre)
// into into, an opaque bitmap of r's size at that screen's scale. False, into
// untouched, where the program is no X11 client, the server's pixels are not
// 32-bit words of 8-bit red, green and blue in this machine's byte order, or
// the request fails; what of r lies beyond the root window is black.
bool ReadX11ScreenPixels(const QRect& r, TBitmap& into);
