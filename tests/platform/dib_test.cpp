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
    // Each row names a picture in the source tree, so the test reads the resources themselves and
    // needs no copy beside the executable.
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
        // QImage's comparison takes the pixel format into account, so Qt's picture is brought to
        // Format_RGB32, the format the program's reader has to deliver.
        QImage qts = QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
        qts.setDevicePixelRatio(1);  // Qt's reader takes "@2x" in a name as a ratio
        // This check comes first because two null images compare equal: a missing file would
        // otherwise pass for every reader.
        QVERIFY(!ours.isNull());
        QCOMPARE(ours, qts);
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
                // Where alpha is 0 the colour is invisible and the two readers may differ in it,
                // so only the alpha is compared there.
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
        // Only the two signature bytes change; the length and all the other fields stay those of a
        // good bitmap, so the signature alone has to cause the refusal.
        QTest::newRow("not a bitmap") << QByteArray("PK") + whole.mid(2);
        QTest::newRow("cut in its bits") << whole.left(whole.size() - 1);
        // 30 bytes are the 14-byte file header and 16 bytes of the info header, so the data ends
        // just where the compression field would begin.
        QTest::newRow("cut in its header") << whole.left(30);
        QByteArray compressed = whole;
        compressed[14 + 16] = 2;  // run-length encoded
        QTest::newRow("compressed") << compressed;
        QByteArray huge = whole;
        // The width is a little-endian number at offset 4 of the info header. Byte 5 is its second
        // lowest, so 0x7f there gives at least 127 * 256 = 32512 pixels a row.
        huge[14 + 5] = 0x7f;  // a width far beyond any picture
        QTest::newRow("huge width") << huge;
        QByteArray manyColours = whole;
        // Byte 35 is the highest of the colour count at offset 32. At 4 bytes a colour, 0x80000000
        // colours would make a palette size that wraps to 0 in 32 bits.
        manyColours[14 + 35] = char(0x80);  // 0x80000000 colours used
        QTest::newRow("colours used beyond any palette") << manyColours;
    }
    void malformedDataGivesNoImage() {
        QFETCH(QByteArray, data);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(data);
        // Closing flushes the bytes to disk before the readers open the file by name; the file
        // itself stays until the QTemporaryFile is destroyed.
        file.close();
        QVERIFY(LoadBitmapFile(file.fileName()).isNull());
        QVERIFY(LoadIconFile(file.fileName()).isNull());
    }
};

QTEST_GUILESS_MAIN(TestDib)
#include "dib_test.moc"
