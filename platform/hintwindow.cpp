#include "hintwindow.h"

#include <QPainter>

#include "color.h"

THintWindow::THintWindow(QObject* /*owner*/)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void THintWindow::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    CaptionChanged();
}

void THintWindow::SetColor(TColor color) { color_ = color; }

void THintWindow::CaptionChanged() {
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, 10000, 0), Qt::TextWordWrap, caption_);
    resize(text.width() + 6, text.height() + 4);
}

void THintWindow::ActivateHint(const QRect& rect, const QString& text) {
    SetCaption(text);
    move(rect.topLeft());
    show();
}

void THintWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(color_));
    painter.setPen(ColorToQColor(clWindowFrame));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect().adjusted(2, 2, -2, -2), Qt::TextWordWrap, caption_);
}
