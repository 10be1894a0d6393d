#include "windowcopy.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <cstring>

namespace {

bool Copies32(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// Qt's painter sends a picture of another layout, or one as tall as a large
// hint, through its spans and threads: several times the copy's cost. It
// puts the bits as they are, alpha included, as the copy does.
bool CopyRows(QImage& store, const QImage& picture) {
    if (!Copies32(store.format()) || !Copies32(picture.format()) ||
        store.devicePixelRatio() != picture.devicePixelRatio() || store.width() < picture.width() ||
        store.height() < picture.height())
        return false;
    const auto rowBytes = static_cast<std::size_t>(picture.width()) * sizeof(quint32);
    for (int y = 0; y < picture.height(); ++y) std::memcpy(store.scanLine(y), picture.constScanLine(y), rowBytes);
    return true;
}

}  // namespace

void CopyToWindow(QWidget& window, const QImage& picture) {
    QPainter painter(&window);
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    QBackingStore* store = window.isWindow() ? window.backingStore() : nullptr;
    if (store && device && device == store->paintDevice() && device->devType() == QInternal::Image &&
        CopyRows(*static_cast<QImage*>(device), picture))
        return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
}
