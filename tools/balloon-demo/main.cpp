// A window of balloons, one per shape, shadow style and pointer corner, each
// painted over a patterned background as a balloon window paints over the
// screen beneath it, at the screen's device pixels.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "balloon/balloonpaint.h"
#include "balloon/balloonsize.h"
#include "balloon/shadepattern.h"
#include "platform/application.h"
#include "platform/exitprocs.h"

using namespace BalloonTypes;

namespace {

constexpr int kCellW = 240;
constexpr int kCellH = 150;
constexpr int kColumns = 4;
constexpr int kRows = 4;

// Stripes and squares, so that the shaded shadow's checker shows what is beneath it.
QImage Background(int w, int h, qreal scale) {
    QImage image(QSize(w, h) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(70, 130, 180));
    for (int x = -h; x < w; x += 24)
        painter.fillRect(QRect(x, 0, 10, h), QColor(210, 225, 240));
    for (int y = 0; y < h; y += 48)
        painter.fillRect(QRect(0, y, w, 12), QColor(240, 170, 60));
    return image;
}

QString Caption(TBalloonShape shape, TBalloonShadowStyle style, TBalloonPosition corner) {
    static const char* const corners[] = {"dessus gauche", "dessus droite", "dessous gauche", "dessous droite"};
    return QString::fromUtf8("%1, ombre %2\rcoin %3 (%4)")
        .arg(shape == bsRoundRect ? "Arrondi" : "Carré", style == ssShaded ? "tramée" : "pleine")
        .arg(corner)
        .arg(corners[corner]);
}

// One balloon, sized for its caption, painted over the background at its cell.
void PaintCell(QImage& picture, int cell) {
    TBalloonLook look;
    look.Shape = cell / 8 ? bsRectangle : bsRoundRect;
    look.ShadowStyle = (cell / 4) % 2 ? ssSolid : ssShaded;
    look.Corner = static_cast<TBalloonPosition>(cell % 4);
    look.ShadowDepth = 8;
    look.FillColor = kDefaultHintColor;
    look.FrameColor = clBlack;
    look.Font = QFont("DejaVu Sans");
    look.Font.setPixelSize(12);
    const QString caption = Caption(look.Shape, look.ShadowStyle, look.Corner);
    const TBalloonSize size = CalcBalloonSize(look.Font, caption, 0, 0, 1024, look.ShadowDepth, 230);
    const QPoint at((cell % kColumns) * kCellW + 8, (cell / kColumns) * kCellH + 8);
    const qreal scale = picture.devicePixelRatio();
    TBitmap surface(size.Width, size.Height, {false, scale});
    const QRectF beneath(QPointF(at) * scale, QSizeF(surface.Width(), surface.Height()));
    QPainter(&surface.Image()).drawImage(QRectF(0, 0, size.Width, size.Height), picture, beneath);
    PaintBalloon(surface, look, caption);
    QPainter(&picture).drawImage(at, surface.Image());
}

class BalloonDemo : public QWidget {
public:
    BalloonDemo() : picture_(Background(kColumns * kCellW, kRows * kCellH, devicePixelRatio())) {
        for (int cell = 0; cell < kColumns * kRows; ++cell) PaintCell(picture_, cell);
        setFixedSize(picture_.deviceIndependentSize().toSize());
        setWindowTitle("Bulles");
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    QImage picture_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CreateShadePattern();
    int result = 0;
    {
        BalloonDemo demo;
        demo.move(0, 0);
        demo.show();
        result = app.exec();
    }
    RunExitProcs();
    return result;
}
