// Runs under a virtual X server, at one and at two device pixels to the
// pixel: the server's pixels read in one request are those Qt's grab of the
// screen gives, and black beyond the root window.
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include "platform/x11screenpixels.h"

namespace {

// A window whose pixels differ along both axes.
class TPatternWindow : public QWidget {
public:
    TPatternWindow() : QWidget(nullptr, Qt::ToolTip) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) painter.fillRect(x, y, 1, 1, QColor(x * 5 % 256, y * 7 % 256, 99));
    }
};

// Qt's grab of the screen under r, drawn into a bitmap as the balloon draws it.
TBitmap Grabbed(const QRect& r, qreal scale) {
    TBitmap grabbed(r.width(), r.height(), {false, scale});
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen->geometry().topLeft();
    QPainter(&grabbed.Image()).drawPixmap(0, 0, screen->grabWindow(0, r.x() - origin.x(), r.y() - origin.y(),
                                                                   r.width(), r.height()));
    return grabbed;
}

}  // namespace

class TestX11ScreenPixels : public QObject {
    Q_OBJECT

private slots:
    void theServersPixelsAreThoseQtGrabs() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        TPatternWindow window;
        window.setGeometry(40, 30, 90, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const qreal scale = window.devicePixelRatio();
        const QRect r(35, 28, 70, 41);
        TBitmap read(r.width(), r.height(), {false, scale});
        QVERIFY(ReadX11ScreenPixels(r, read));
        const TBitmap grabbed = Grabbed(r, scale);
        QCOMPARE(read.Image(), grabbed.Image());
        QCOMPARE(read.Pixel(read.Width() - 1, read.Height() - 1), grabbed.Pixel(read.Width() - 1, read.Height() - 1));
        QCOMPARE(read.Pixel(0, 0) >> 24, 0xFFu);
    }

    void beyondTheRootWindowIsBlack_data() {
        QTest::addColumn<bool>("topLeft");
        QTest::newRow("beyond the left and top edges") << true;
        QTest::newRow("beyond the right and bottom edges") << false;
    }
    void beyondTheRootWindowIsBlack() {
        QFETCH(bool, topLeft);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint corner = topLeft ? screen.topLeft() : screen.bottomRight() + QPoint(1, 1);
        TPatternWindow window;
        window.setGeometry(QRect(topLeft ? corner : corner - QPoint(50, 30), QSize(50, 30)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const qreal scale = window.devicePixelRatio();
        // Half of r lies on the screen, each way.
        const QRect r(corner - QPoint(20, 10), QSize(40, 20));
        TBitmap read(r.width(), r.height(), {false, scale});
        QVERIFY(ReadX11ScreenPixels(r, read));
        const QRect inside = r & screen;
        const TBitmap grabbed = Grabbed(inside, scale);
        const QPoint at = (inside.topLeft() - r.topLeft()) * scale;
        QCOMPARE(read.Image().copy(QRect(at, grabbed.Image().size())), grabbed.Image());
        for (int y = 0; y < read.Height(); ++y)
            for (int x = 0; x < read.Width(); ++x)
                if (!QRect(at, grabbed.Image().size()).contains(x, y)) QCOMPARE(read.Pixel(x, y), 0xFF000000u);
    }

    // A bitmap with alpha stands for what the desktop shows beneath: nothing to read.
    void aTranslucentBitmapIsLeftAlone() {
        TBitmap translucent(10, 10, {true, 1});
        QVERIFY(!ReadX11ScreenPixels(QRect(0, 0, 10, 10), translucent));
        QCOMPARE(translucent.Pixel(0, 0), 0u);
    }
};

QTEST_MAIN(TestX11ScreenPixels)
#include "x11screenpixels_test.moc"
