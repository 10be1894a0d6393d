#include "bevel.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "bevelframe.h"
#include "devicepixels.h"

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent* event) {
    // The frame runs along the edges; a control inside it repainted (the edit
    // box it surrounds, at every key) leaves nothing of it to draw.
    const qreal ratio = devicePixelRatioF();
    const int edge = static_cast<int>(std::ceil(DeviceLineWidth(ratio) / ratio)) + 1;
    if (rect().adjusted(edge, edge, -edge, -edge).contains(event->rect())) return;
    QPainter painter(this);
    DrawBevelFrame(painter, rect(), false, palette());
}
