#pragma once
// A three-dimensional frame of one line just inside rect: a raised frame is
// lit on its top and left edges, a lowered one on its bottom and right. Frames
// nest: depth 1 lies just inside the frame of depth 0. A line is drawn on
// whole device pixels, as many as the whole part of the device pixel ratio
// (at least one), so that no scaling blurs or thickens it.
#include <QRect>

class QColor;
class QPainter;
class QPalette;

void DrawBevelFrame(QPainter& painter, const QRect& rect, bool raised, const QPalette& palette, int depth = 0);
// The same frame in two colours of its own: one along the top and left, the
// other along the bottom and right.
void DrawFrameLines(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight,
                    int depth = 0);
