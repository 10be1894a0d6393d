/*
 * Draws a frame as four filled strips measured in device pixels.
 */
#include "bevelframe.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPalette>

#include "devicepixels.h"

void DrawBevelFrame(QPainter& painter, const QRect& rect, bool raised, const QPalette& palette, int depth) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int line = DeviceLineWidth(ratio);
    // Each depth moves the frame in by one line width: at ratio 2 a line is 2 pixels, so depth 1
    // starts 2 pixels further in.
    const QRect frame = ToDevicePixels(rect, ratio).adjusted(depth * line, depth * line, -depth * line, -depth * line);
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    painter.save();
    // Cancels the painter's own scaling, making one unit one device pixel.
    painter.scale(1 / ratio, 1 / ratio);
    painter.fillRect(frame.left(), frame.top(), frame.width(), line, raised ? light : shadow);
    painter.fillRect(frame.left(), frame.top(), line, frame.height(), raised ? light : shadow);
    // QRect's bottom() is the last row inside: with rows 0 to 19 and a 2-pixel line, the strip
    // starts at 18.
    painter.fillRect(frame.left(), frame.bottom() + 1 - line, frame.width(), line, raised ? shadow : light);
    painter.fillRect(frame.right() + 1 - line, frame.top(), line, frame.height(), raised ? shadow : light);
    painter.restore();
}
