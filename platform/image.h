#pragma once
// A picture in a control, drawn pixel for pixel on the device in the version
// that best fits the control (see TPicture::Fitting). With Center the picture
// sits in the middle of the control, otherwise at its top left; what lies
// outside the control is cut. Align alClient makes the control fill its
// parent's client area and follow it.
#include <QWidget>

#include "picture.h"

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TPicture Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(TAlign Align READ Align WRITE SetAlign)

public:
    enum TAlign { alNone, alClient };
    Q_ENUM(TAlign)

    explicit TImage(QWidget* parent);

    TPicture Picture() const { return picture_; }
    void SetPicture(const TPicture& picture);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    // The image drawn and where, in the control's device pixels.
    QImage Shown() const;
    QPoint ShownAt(const QImage& shown) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FillParent();

    TPicture picture_;
    bool center_ = false;
    TAlign align_ = alNone;
};
