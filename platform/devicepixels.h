#pragma once
// Logical pixels, in which the program's geometry is given, and the device's
// pixels, at which it is drawn: scale device pixels to the logical pixel
// (Qt's device pixel ratio, whole or fractional).
#include <QRect>
#include <QtGlobal>

#include "rect.h"
#include "region.h"

// A logical position or length at scale, to the nearest device pixel.
int ToDevicePixels(int logical, qreal scale);
Rect ToDevicePixels(Rect r, qreal scale);
Point ToDevicePixels(Point p, qreal scale);
QRect ToDevicePixels(const QRect& logical, qreal scale);
// The device pixels of a one-pixel line: the whole part of scale, at least
// one, so that a line is never blurred across pixels.
int DeviceLineWidth(qreal scale);
// The logical pixels that hold any of device's pixels at scale: a window
// region for a shape drawn at device pixels that cuts nothing of it.
TRegion CoveringRegion(const TRegion& device, qreal scale);
