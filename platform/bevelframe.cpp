/*
 * Draws a frame as four filled rectangles measured in device pixels. The raised or lowered form
 * only decides which palette colour goes to which pair of edges, then hands over to the two-colour
 * form.
 */
#include "bevelframe.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPalette>

#include "devicepixels.h"

void DrawBevelFrame(QPainter& painter, const QRect& rect, bool raised, const QPalette& palette, int depth) {
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    DrawFrameLines(painter, rect, raised ? light : shadow, raised ? shadow : light, depth);
}

void DrawFrameLines(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight,
                    int depth) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int line = DeviceLineWidth(ratio);
    // At a ratio of 2 a line is 2 device pixels wide, so depth 1 moves each side in by 2.
    const QRect frame = ToDevicePixels(rect, ratio).adjusted(depth * line, depth * line, -depth * line, -depth * line);
    painter.save();
    // Cancels the device's scaling, so that the coordinates below count device pixels.
    painter.scale(1 / ratio, 1 / ratio);
    painter.fillRect(frame.left(), frame.top(), frame.width(), line, topLeft);
    painter.fillRect(frame.left(), frame.top(), line, frame.height(), topLeft);
    // Drawn after the top and left lines, so the bottom-left and top-right corners take the second
    // colour.
    painter.fillRect(frame.left(), frame.bottom() + 1 - line, frame.width(), line, bottomRight);
    painter.fillRect(frame.right() + 1 - line, frame.top(), line, frame.height(), bottomRight);
    painter.restore();
}
