#include "picture.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "dib.h"
#include "devicepixels.h"

TPicture::TPicture(QImage designed, const QList<QImage>& larger) {
    if (designed.isNull()) return;
    QList<QImage> others;
    for (const QImage& version : larger)
        if (!version.isNull()) others.append(version);
    std::sort(others.begin(), others.end(), [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
    versions_ = std::make_shared<TVersions>();
    Add(designed.size(), designed);
    for (const QImage& version : others) Add(version.size(), version);
}

void TPicture::Add(const QSize& size, const QImage& image, const QString& path) {
    versions_->sizes.append(size);
    versions_->paths.append(path);
    versions_->images.append(image);
}

const QImage& TPicture::Version(qsizetype index) const {
    QImage& image = versions_->images[index];
    if (image.isNull() && !versions_->paths.at(index).isEmpty()) image = LoadBitmapFile(versions_->paths.at(index));
    return image;
}

QSize TPicture::Size() const { return IsNull() ? QSize() : versions_->sizes.first(); }

const QList<QImage>& TPicture::Versions() const {
    static const QList<QImage> none;
    if (IsNull()) return none;
    for (qsizetype i = 0; i < versions_->sizes.size(); ++i) Version(i);
    return versions_->images;
}

namespace {

QImage Enlarged(const QImage& image, int factor) {
    return factor == 1 ? image : image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

QImage TPicture::Fitting(const QSize& size) const {
    if (IsNull()) return {};
    const QList<QSize>& sizes = versions_->sizes;
    qsizetype best = -1;
    int bestFactor = 0;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const int factor = std::min(size.width() / sizes[i].width(), size.height() / sizes[i].height());
        const int shown = sizes[i].width() * factor;
        const int bestShown = best >= 0 ? sizes[best].width() * bestFactor : 0;
        if (factor >= 1 && (shown > bestShown || (shown == bestShown && factor < bestFactor))) {
            best = i;
            bestFactor = factor;
        }
    }
    if (best < 0)
        return Version(std::min_element(sizes.begin(), sizes.end(),
                                        [](const QSize& a, const QSize& b) { return a.width() < b.width(); }) -
                       sizes.begin());
    return Enlarged(Version(best), bestFactor);
}

QImage TPicture::ForDevicePixelRatio(qreal devicePixelRatio) const {
    if (IsNull()) return {};
    const QList<QSize>& sizes = versions_->sizes;
    const int wanted = Size().width() * DeviceLineWidth(devicePixelRatio);
    qsizetype best = 0;
    for (qsizetype i = 0; i < sizes.size(); ++i)
        if (wanted % sizes[i].width() == 0 && sizes[i].width() > sizes[best].width()) best = i;
    QImage image = Enlarged(Version(best), wanted / sizes[best].width());
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

namespace {

// "base@*x.suffix", matched as a name filter would, without the pattern
// matcher a filter compiles for every folder it lists.
bool IsVersionOf(const QString& name, const QString& prefix, const QString& ending) {
    return name.size() >= prefix.size() + ending.size() && name.startsWith(prefix, Qt::CaseInsensitive) &&
           name.endsWith(ending, Qt::CaseInsensitive);
}

}  // namespace

TPicture LoadPicture(const QString& path) {
    const QFileInfo designed(path);
    const QSize designedSize = BitmapFileSize(path);
    if (!designedSize.isValid()) return {};
    const QDir folder = designed.dir();
    const QString prefix = designed.completeBaseName() + u'@';
    const QString ending = QStringLiteral("x.") + designed.suffix();
    QList<std::pair<QSize, QString>> others;
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QString other = folder.filePath(name);
        if (!IsVersionOf(name, prefix, ending)) continue;
        if (const QSize size = BitmapFileSize(other); size.isValid()) others.append({size, other});
    }
    std::sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a.first.width() < b.first.width(); });
    TPicture picture;
    picture.versions_ = std::make_shared<TPicture::TVersions>();
    picture.Add(designedSize, {}, path);
    for (const auto& [size, other] : others) picture.Add(size, {}, other);
    return picture;
}
