// The program's own bitmap reader against Qt's image readers, on the
// pictures the program ships, and on data it must refuse.
#include <QFile>
#include <QImage>
#include <QTemporaryFile>
#include <QtTest>

#include "platform/dib.h"

class TestDib : public QObject {
    Q_OBJECT

private slots:
    void bitmapsReadAsQtReadsThem_data() {
        QTest::addColumn<QString>("path");
        const QString root = QStringLiteral(TERNAVEL_SOURCE_DIR);
        QTest::newRow("about picture") << root + "/app/resources/about.bmp";
        QTest::newRow("about glyph") << root + "/app/resources/apropos.bmp";
        QTest::newRow("close glyph") << root + "/platform/resources/close.bmp";
        QTest::newRow("ok glyph") << root + "/platform/resources/ok.bmp";
        QTest::newRow("about picture at 1.6") << root + "/app/resources/about@1.6x.bmp";
        QTest::newRow("about glyph at 2") << root + "/app/resources/apropos@2x.bmp";
    }
    void bitmapsReadAsQtReadsThem() {
        QFETCH(QString, path);
        const QImage ours = LoadBitmapFile(path);
        QImage qts = QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
        qts.setDevicePixelRatio(1);  // Qt's reader takes "@2x" in a name as a ratio
        QVERIFY(!ours.isNull());
        QCOMPARE(ours, qts);
        QCOMPARE(BitmapFileSize(path), ours.size());
    }

    // Widths that end inside a byte, or inside a 32-bit row, at each depth.
    void oddWidthsReadAsQtReadsThem_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("bitCount");
        for (const int width : {1, 7, 13}) {
            QImage mono(width, 3, QImage::Format_Mono);
            QImage sixteen(width, 3, QImage::Format_Indexed8);
            QImage many(width, 3, QImage::Format_Indexed8);
            QImage direct(width, 3, QImage::Format_RGB32);
            mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
            for (int i = 0; i < 16; ++i) sixteen.setColor(i, qRgb(16 * i, 255 - 16 * i, 7 * i));
            for (int i = 0; i < 200; ++i) many.setColor(i, qRgb(i, 3 * i % 256, 255 - i));
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < width; ++x) {
                    const int n = 5 * x + 11 * y;
                    mono.setPixel(x, y, n % 3 == 0);
                    sixteen.setPixel(x, y, n % 16);
                    many.setPixel(x, y, n % 200);
                    direct.setPixel(x, y, qRgb(n, 2 * n, 255 - n));
                }
            const QByteArray w = QByteArray::number(width);
            QTest::newRow("1 bit, " + w + " wide") << mono << 1;
            QTest::newRow("4 bits, " + w + " wide") << sixteen << 4;
            QTest::newRow("8 bits, " + w + " wide") << many << 8;
            QTest::newRow("24 bits, " + w + " wide") << direct << 24;
        }
    }
    void oddWidthsReadAsQtReadsThem() {
        QFETCH(QImage, picture);
        QFETCH(int, bitCount);
        QTemporaryFile file;
        QVERIFY(file.open());
        QVERIFY(picture.save(&file, "BMP"));
        file.close();
        QFile written(file.fileName());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(int(written.readAll().at(14 + 14)), bitCount);
        QCOMPARE(LoadBitmapFile(file.fileName()), picture.convertToFormat(QImage::Format_RGB32));
    }

    void iconKeepsItsColoursAndMask_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("side");
        const QString root = QStringLiteral(TERNAVEL_SOURCE_DIR);
        QTest::newRow("designed") << root + "/app/resources/mainicon.ico" << 32;
        QTest::newRow("for a ratio of 2") << root + "/app/resources/mainicon@2x.ico" << 64;
    }
    void iconKeepsItsColoursAndMask() {
        QFETCH(QString, path);
        QFETCH(int, side);
        const QImage ours = LoadIconFile(path);
        const QImage qts = QImage(path, "ICO").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(ours.size(), QSize(side, side));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb a = ours.pixel(x, y), b = qts.pixel(x, y);
                QCOMPARE(qAlpha(a), qAlpha(b));
                if (qAlpha(a)) QCOMPARE(a, b);
            }
    }

    void malformedDataGivesNoImage_data() {
        QTest::addColumn<QByteArray>("data");
        const QString path = QStringLiteral(TERNAVEL_SOURCE_DIR "/app/resources/about.bmp");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a bitmap") << QByteArray("PK") + whole.mid(2);
        QTest::newRow("cut in its bits") << whole.left(whole.size() - 1);
        QTest::newRow("cut in its header") << whole.left(30);
        QByteArray compressed = whole;
        compressed[14 + 16] = 2;  // run-length encoded
        QTest::newRow("compressed") << compressed;
        QByteArray huge = whole;
        huge[14 + 5] = 0x7f;  // a width far beyond any picture
        QTest::newRow("huge width") << huge;
        QByteArray manyColours = whole;
        manyColours[14 + 35] = char(0x80);  // 0x80000000 colours used
        QTest::newRow("colours used beyond any palette") << manyColours;
    }
    void malformedDataGivesNoImage() {
        QFETCH(QByteArray, data);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(data);
        file.close();
        QVERIFY(LoadBitmapFile(file.fileName()).isNull());
        QVERIFY(!BitmapFileSize(file.fileName()).isValid());
        QVERIFY(LoadIconFile(file.fileName()).isNull());
    }
};

QTEST_GUILESS_MAIN(TestDib)
#include "dib_test.moc"
