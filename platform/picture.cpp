/*
 * Holds the versions of one picture and picks which to draw for a given space or device pixel
 * ratio, enlarging by whole factors only. The designed version must stay first in versions_,
 * because Size and ForDevicePixelRatio measure from it.
 */
#include "picture.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "dib.h"
#include "devicepixels.h"

TPicture::TPicture(QImage designed, const QList<QImage>& larger) {
    // Without a designed image the picture stays null, even if larger holds some.
    if (designed.isNull()) return;
    versions_.append(designed);
    for (const QImage& version : larger)
        if (!version.isNull()) versions_.append(version);
    std::sort(versions_.begin() + 1, versions_.end(),
              [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
}

QSize TPicture::Size() const { return IsNull() ? QSize() : versions_.first().size(); }

namespace {

QImage Enlarged(const QImage& image, int factor) {
    return factor == 1 ? image : image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

QImage TPicture::Fitting(const QSize& size) const {
    if (IsNull()) return {};
    const QImage* best = nullptr;
    int bestFactor = 0;
    for (const QImage& version : versions_) {
        // The factor is 0 when the version is too big. In 40 by 40, a 16 square doubles to 32 and
        // beats a 24 square at 24. In 48 by 48 both reach 48, and the 24 wins with the smaller
        // factor.
        const int factor = std::min(size.width() / version.width(), size.height() / version.height());
        const int shown = version.width() * factor;
        const int bestShown = best ? best->width() * bestFactor : 0;
        if (factor >= 1 && (shown > bestShown || (shown == bestShown && factor < bestFactor))) {
            best = &version;
            bestFactor = factor;
        }
    }
    if (!best) return *std::min_element(versions_.begin(), versions_.end(), [](const QImage& a, const QImage& b) {
        return a.width() < b.width();
    });
    return Enlarged(*best, bestFactor);
}

QImage TPicture::ForDevicePixelRatio(qreal devicePixelRatio) const {
    if (IsNull()) return {};
    // A design 16 wide at a line width of 2 wants 32 pixels. A version 32 wide serves unenlarged;
    // one 24 wide is passed over, as 32 is no multiple of it. The designed version always divides
    // evenly, so there is always a choice.
    const int wanted = Size().width() * DeviceLineWidth(devicePixelRatio);
    const QImage* best = &versions_.first();
    for (const QImage& version : versions_)
        if (wanted % version.width() == 0 && version.width() > best->width()) best = &version;
    QImage image = Enlarged(*best, wanted / best->width());
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

TPicture LoadPicture(const QString& path) {
    const QFileInfo designed(path);
    QList<QImage> larger;
    const QDir folder = designed.dir();
    const QString pattern = designed.completeBaseName() + QStringLiteral("@*x.") + designed.suffix();
    // Null images in this list are dropped by the constructor, which also sorts the rest.
    for (const QString& name : folder.entryList({pattern}, QDir::Files)) larger.append(LoadBitmapFile(folder.filePath(name)));
    return TPicture(LoadBitmapFile(path), larger);
}
