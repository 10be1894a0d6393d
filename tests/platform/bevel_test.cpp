// A bevel repainted over a small area draws whatever of its lines falls there.
#include <QtTest>

#include "platform/bevel.h"

class TestBevel : public QObject {
    Q_OBJECT

private slots:
    void aSmallAreaGetsItsPartOfTheLines_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("lit");
        // The bevel is 100 by 60; each area reaches one line by a pixel.
        QTest::newRow("top") << QRect(40, 0, 3, 3) << QPoint(41, 0) << false;
        QTest::newRow("left") << QRect(0, 30, 3, 3) << QPoint(0, 31) << false;
        QTest::newRow("bottom") << QRect(40, 57, 3, 3) << QPoint(41, 59) << true;
        QTest::newRow("right") << QRect(97, 30, 3, 3) << QPoint(99, 31) << true;
    }
    void aSmallAreaGetsItsPartOfTheLines() {
        QFETCH(QRect, area);
        QFETCH(QPoint, pixel);
        QFETCH(bool, lit);
        QWidget window;
        TBevel bevel(&window);
        bevel.setGeometry(0, 0, 100, 60);
        QImage image(bevel.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The area lands where it lies in the bevel.
        bevel.render(&image, area.topLeft(), QRegion(area), QWidget::DrawChildren);
        const QRgb line = bevel.FramePalette().color(lit ? QPalette::Light : QPalette::Dark).rgba();
        QCOMPARE(image.pixel(pixel), line);
    }
};

QTEST_MAIN(TestBevel)
#include "bevel_test.moc"
