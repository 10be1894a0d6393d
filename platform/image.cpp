#include "image.h"

#include <QEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void TImage::SetCenter(bool center) {
    center_ = center;
    update();
}

void TImage::SetAlign(TAlign align) {
    if (align_ == alClient && parentWidget()) parentWidget()->removeEventFilter(this);
    align_ = align;
    if (align_ == alClient && parentWidget()) {
        parentWidget()->installEventFilter(this);
        FillParent();
    }
}

void TImage::FillParent() { setGeometry(parentWidget()->contentsRect()); }

bool TImage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) FillParent();
    return QWidget::eventFilter(watched, event);
}

QRect TImage::PictureRect() const {
    QSize size = picture_.size();
    if (size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    if (!center_) return QRect(QPoint(0, 0), size);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PictureRect(), picture_);
}
