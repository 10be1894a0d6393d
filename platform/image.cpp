/*
 * Paints the best-fitting version of a picture in device pixels and, under alClient, follows the
 * parent's size through an event filter. Shown and ShownAt measure the control by the same
 * conversion, so choice and placement agree.
 */
#include "image.h"

#include <QEvent>
#include <QPainter>

#include "devicepixels.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const TPicture& picture) {
    picture_ = picture;
    update();
}

void TImage::SetCenter(bool center) {
    center_ = center;
    update();
}

void TImage::SetAlign(TAlign align) {
    // Done before align_ changes, since its old value tells whether a filter was installed.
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

QImage TImage::Shown() const { return picture_.Fitting(ToDevicePixels(rect(), devicePixelRatioF()).size()); }

QPoint TImage::ShownAt(const QImage& shown) const {
    if (!center_) return QPoint(0, 0);
    const QSize device = ToDevicePixels(rect(), devicePixelRatioF()).size();
    // Negative when the image is the larger: 32 pixels in 20 start at -6, so both sides are cut.
    return QPoint((device.width() - shown.width()) / 2, (device.height() - shown.height()) / 2);
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.IsNull()) return;
    const QImage shown = Shown();
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    // Undoes the device scaling, so that one painter unit is one device pixel.
    painter.scale(1 / ratio, 1 / ratio);
    painter.drawImage(ShownAt(shown), shown);
}
