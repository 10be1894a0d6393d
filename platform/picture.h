#pragma once
// A picture at its designed size and, where they were drawn, at other sizes
// for screens with more or fewer device pixels to a designed pixel. What is drawn is
// always one of those versions, or one enlarged by a whole number of pixels:
// never smoothed.
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QStringList>
#include <memory>

class TPicture {
public:
    TPicture() = default;
    // The designed picture, then any other versions of it in any order.
    explicit TPicture(QImage designed, const QList<QImage>& larger = {});

    bool IsNull() const { return !versions_ || versions_->sizes.isEmpty(); }
    // The designed size.
    QSize Size() const;
    // Every version, the designed one first, then by size.
    const QList<QImage>& Versions() const;
    // The same picture with every version passed through transform.
    template <class Transform>
    TPicture Map(Transform transform) const {
        TPicture mapped;
        if (IsNull()) return mapped;
        mapped.versions_ = std::make_shared<TVersions>();
        for (const QImage& version : Versions()) {
            const QImage image = transform(version);
            mapped.Add(image.size(), image);
        }
        return mapped;
    }

    // The largest picture that fits within size device pixels, enlarged by a
    // whole factor when even the largest version fits twice; the smallest
    // version when none fits.
    QImage Fitting(const QSize& size) const;
    // The picture for a device pixel ratio: the designed size times the whole
    // part of the ratio (at least one), in device pixels, from the version
    // that needs the least enlarging. Its own ratio is devicePixelRatio, so
    // that a painter draws it pixel for pixel.
    QImage ForDevicePixelRatio(qreal devicePixelRatio) const;

private:
    friend TPicture LoadPicture(const QString& path);

    // Shared by copies. A version read from a file keeps its path and a null
    // image until its pixels are first asked for, so that a picture nobody
    // has drawn yet costs its headers only.
    struct TVersions {
        QList<QSize> sizes;
        QStringList paths;
        QList<QImage> images;
    };

    void Add(const QSize& size, const QImage& image, const QString& path = {});
    const QImage& Version(qsizetype index) const;

    std::shared_ptr<TVersions> versions_;
};
Q_DECLARE_METATYPE(TPicture)

// A bitmap file and its other versions beside it, named for their scale
// ("about.bmp", "about@0.8x.bmp", "about@2x.bmp"), each read when first
// drawn. A null picture when the designed file cannot be read; a version
// that cannot be read is left out.
TPicture LoadPicture(const QString& path);
