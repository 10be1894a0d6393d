#pragma once
// A picture at its designed size and, where they were drawn, at other sizes
// for screens with more or fewer device pixels to a designed pixel. What is drawn is
// always one of those versions, or one enlarged by a whole number of pixels:
// never smoothed.
#include <QImage>
#include <QList>
#include <QMetaType>

class TPicture {
public:
    TPicture() = default;
    // The designed picture, then any other versions of it in any order.
    explicit TPicture(QImage designed, const QList<QImage>& larger = {});

    bool IsNull() const { return versions_.isEmpty(); }
    // The designed size.
    QSize Size() const;
    // Every version, the designed one first, then by size.
    const QList<QImage>& Versions() const { return versions_; }
    // The same picture with every version passed through transform.
    template <class Transform>
    TPicture Map(Transform transform) const {
        TPicture mapped;
        for (const QImage& version : versions_) mapped.versions_.append(transform(version));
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
    QList<QImage> versions_;
};
Q_DECLARE_METATYPE(TPicture)

// A bitmap file and its other versions beside it, named for their scale
// ("about.bmp", "about@0.8x.bmp", "about@2x.bmp"). A null picture when the
// designed file cannot be read.
TPicture LoadPicture(const QString& path);
