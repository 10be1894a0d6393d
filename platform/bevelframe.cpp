#include "bevelframe.h"

#include <QPainter>
#include <QPalette>

void DrawBevelFrame(QPainter& painter, const QRect& rect, bool raised, const QPalette& palette) {
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor topLeft = raised ? light : shadow;
    const QColor bottomRight = raised ? shadow : light;
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}
