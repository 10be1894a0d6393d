#include "bevel.h"

#include <QPainter>

#include "bevelframe.h"

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBevelFrame(painter, rect(), false, palette());
}
