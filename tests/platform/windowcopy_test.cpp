// A window's picture reaches its backing store as Qt's painter would put it
// there, on every path: straight rows, or the painter where a rendering goes
// elsewhere or the picture's scale is not the store's.
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>

#include "platform/windowcopy.h"

namespace {

constexpr int kWidth = 23;
constexpr int kHeight = 17;

// Opaque colours, a transparent pixel and half-covered ones, in rows and
// columns that differ from each other: size device pixels to the logical
// pixel, taken to be scale.
QImage Picture(QImage::Format format, qreal size, qreal scale) {
    QImage picture(QSize(kWidth, kHeight) * size, format);
    picture.setDevicePixelRatio(scale);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = x % 3 == 0 ? 0 : (x % 3 == 1 ? 128 : 255);
            picture.setPixelColor(x, y, QColor(x * 11 % 256, y * 13 % 256, (x + y) * 7 % 256, alpha));
        }
    return picture;
}

// Copies its picture over green in each paint, then keeps what its paint
// device holds.
class TPictureWindow : public QWidget {
public:
    explicit TPictureWindow(QImage picture) : QWidget(nullptr, Qt::ToolTip), picture_(std::move(picture)) {
        resize(kWidth, kHeight);
    }
    QImage painted;
    QPaintDevice* device = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::green);
        CopyToWindow(*this, picture_);
        QPainter painter(this);
        device = painter.paintEngine()->paintDevice();
        if (device->devType() == QInternal::Image) painted = static_cast<QImage*>(device)->copy();
    }

private:
    QImage picture_;
};

// What Qt's painter leaves on a device of format over a window of the test's size.
QImage AsPainted(const QImage& picture, QImage::Format format, qreal scale) {
    QImage expected(QSize(kWidth, kHeight) * scale, format);
    expected.setDevicePixelRatio(scale);
    expected.fill(Qt::green);
    QPainter painter(&expected);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
    return expected;
}

// Raw pixels, alpha byte included, where QImage's comparison would ignore it.
bool SameBits(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), a.width() * 4) != 0) return false;
    return true;
}

}  // namespace

class TestWindowCopy : public QObject {
    Q_OBJECT

private slots:
    void reachesTheStoreAsThePainterPutsIt_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("translucent");
        // The picture's pixels to the window's, and its scale to the window's.
        QTest::addColumn<qreal>("size");
        QTest::addColumn<qreal>("scale");
        const int rgb = QImage::Format_RGB32;
        const int premultiplied = QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("opaque picture") << rgb << false << 1.0 << 1.0;
        QTest::newRow("picture with alpha") << premultiplied << false << 1.0 << 1.0;
        QTest::newRow("picture with alpha, window too") << premultiplied << true << 1.0 << 1.0;
        QTest::newRow("picture of another layout") << int(QImage::Format_ARGB32) << false << 1.0 << 1.0;
        QTest::newRow("picture larger than the store") << rgb << false << 2.0 << 2.0;
        QTest::newRow("picture that fits, at another scale") << rgb << false << 1.0 << 2.0;
    }

    void reachesTheStoreAsThePainterPutsIt() {
        QFETCH(int, format);
        QFETCH(bool, translucent);
        QFETCH(qreal, size);
        QFETCH(qreal, scale);
        const qreal windowScale = qApp->devicePixelRatio();
        const QImage picture = Picture(QImage::Format(format), size * windowScale, scale * windowScale);
        TPictureWindow window(picture);
        window.setAttribute(Qt::WA_TranslucentBackground, translucent);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.painted.isNull());
        const QImage& store = window.painted;
        const QImage expected = AsPainted(picture, store.format(), store.devicePixelRatio());
        QVERIFY2(SameBits(store.copy(QRect(QPoint(), expected.size())), expected),
                 qPrintable(QStringLiteral("store of format %1").arg(store.format())));
    }

    // A rendering of the shown window into an image of its own is painted there.
    void aRenderingGetsThePicture() {
        const QImage picture = Picture(QImage::Format_ARGB32_Premultiplied, 1, 1);
        TPictureWindow window(picture);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QImage rendered(window.size(), QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::green);
        window.render(&rendered);
        QVERIFY(SameBits(rendered, AsPainted(picture, QImage::Format_ARGB32_Premultiplied, 1)));
    }
};

QTEST_MAIN(TestWindowCopy)
#include "windowcopy_test.moc"
