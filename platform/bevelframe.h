#pragma once
// A one-pixel three-dimensional frame just inside rect: a raised frame is
// lit on its top and left edges, a lowered one on its bottom and right.
#include <QRect>

class QPainter;
class QPalette;

void DrawBevelFrame(QPainter& painter, const QRect& rect, bool raised, const QPalette& palette);
