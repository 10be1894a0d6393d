/*
 * Derives the contents margins from the bevels in use and paints those bevels with the caption
 * centred inside them.
 */
#include "panel.h"

#include <QPainter>

#include "bevelframe.h"

TPanel::TPanel(QWidget* parent) : QWidget(parent) { UpdateMargins(); }

void TPanel::SetBevelInner(TBevelCut cut) {
    inner_ = cut;
    UpdateMargins();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    outer_ = cut;
    UpdateMargins();
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TPanel::UpdateMargins() {
    // Each comparison adds 0 or 1, so the margin is 0, 1 or 2 pixels.
    const int width = (inner_ != bvNone) + (outer_ != bvNone);
    setContentsMargins(width, width, width, width);
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    int depth = 0;
    // Outermost first; depth grows only for a bevel drawn, so an inner one alone takes depth 0.
    for (const TBevelCut cut : {outer_, inner_}) {
        if (cut != bvNone) DrawBevelFrame(painter, rect(), cut == bvRaised, palette(), depth++);
    }
    if (!caption_.isEmpty()) painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}
