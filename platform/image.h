#pragma once
// A picture in a control. With Center the picture sits in the middle of the
// control; a picture larger than the control (a form scaled down) is shrunk
// to fit, keeping its proportions. Align alClient makes the control fill its
// parent's client area and follow it.
#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QImage Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(TAlign Align READ Align WRITE SetAlign)

public:
    enum TAlign { alNone, alClient };
    Q_ENUM(TAlign)

    explicit TImage(QWidget* parent);

    QImage Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    // Where the picture is drawn, in the control's coordinates.
    QRect PictureRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FillParent();

    QImage picture_;
    bool center_ = false;
    TAlign align_ = alNone;
};
