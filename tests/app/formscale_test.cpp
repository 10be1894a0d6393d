// The main window and the About box on screens of other resolutions: run at
// 96, 120, 144 and 192 pixels per inch and at scale factors of 2 and 1.5
// (CTest sets QT_FONT_DPI and QT_SCALE_FACTOR). Every designed pixel lands on whole
// device pixels; lines, glyphs and the picture are never smoothed.
#include <QApplication>
#include <cmath>
#include <QPainter>
#include <QtTest>

#include "app/about.h"
#include "app/dialogue.h"
#include "app/program.h"
#include "platform/contrast.h"
#include "platform/devicepixels.h"
#include "platform/scaling.h"

namespace {

// Works out from QT_FONT_DPI and QT_SCALE_FACTOR which ratio and scale the windows should have,
// then checks the running program against them. Both forms are shown once at the start, and the
// tests after that only read them: geometry in logical pixels, and grabbed images in device
// pixels. The grabs are searched or measured for exact colours, so a smoothed or misplaced line,
// glyph or picture fails. A run covers the one pair of settings its environment gives, 96 pixels
// per inch and a factor of 1 where a variable is unset.
int AskedPixelsPerInch() {
    return qEnvironmentVariableIsSet("QT_FONT_DPI") ? qEnvironmentVariableIntValue("QT_FONT_DPI") : 96;
}
// Multiplies the result of the pixels per inch instead of replacing it: 144 with a factor of 2
// asks for three times the pixels of 96 with none.
qreal AskedFactor() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1;
}
// Device pixels to a designed pixel, as the environment asks for them.
qreal AskedScale() { return AskedPixelsPerInch() * AskedFactor() / kDesignPixelsPerInch; }
// The screen's ratio rounded down unless three quarters or more past a whole
// number, times the factor the user sets.
qreal AskedRatio() {
    // At 120 this is 1.25 and at 144 it is 1.5, both rounded down to 1; 168 gives 1.75 and goes up
    // to 2. The factor is applied after rounding, so 96 with a factor of 1.5 keeps a ratio of 1.5.
    // Below 72 the whole part would be 0.
    const qreal screen = AskedPixelsPerInch() / 96.0;
    const qreal whole = screen - std::floor(screen) >= 0.75 ? std::ceil(screen) : std::floor(screen);
    return whole * AskedFactor();
}

// Pixel coordinates in the result are device pixels. The ratio is set to 1 and the format fixed
// because QCOMPARE on images compares these too, not just the pixels.
QImage Grab(QWidget* widget) {
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// Where image shows every opaque pixel of part exactly, or (-1, -1).
QPoint Find(const QImage& image, const QImage& part) {
    // Tries every place where part fits entirely, row by row, so no read leaves the image. A part
    // larger than the image is tried nowhere and counts as not found.
    for (int y = 0; y + part.height() <= image.height(); ++y)
        for (int x = 0; x + part.width() <= image.width(); ++x) {
            bool same = true;
            for (int v = 0; same && v < part.height(); ++v)
                for (int u = 0; same && u < part.width(); ++u) {
                    const QRgb p = part.pixel(u, v);
                    // A fully transparent pixel matches anything, as the button's face shows
                    // through there; a partly transparent one still has to match exactly.
                    same = qAlpha(p) == 0 || image.pixel(x + u, y + v) == p;
                }
            if (same) return {x, y};
        }
    return {-1, -1};
}

// The rows of colour at column x, counted down from y.
int RunDown(const QImage& image, int x, int y, QRgb colour) {
    // Gives 0 when the pixel at the start already has another colour, and stops at the image's
    // lower edge.
    int run = 0;
    while (y + run < image.height() && image.pixel(x, y + run) == colour) ++run;
    return run;
}

// The lowest row of area with a pixel that stands out of the colour at the
// area's top left, or -1.
int LowestInk(const QImage& image, const QRect& area) {
    const QColor background = image.pixelColor(area.topLeft());
    for (int y = area.bottom(); y >= area.top(); --y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ContrastRatio(image.pixelColor(x, y), background) > 3) return y;
    return -1;
}

}  // namespace

class TestFormScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Principale->show();
        QVERIFY(QTest::qWaitForWindowExposed(Principale));
        // AboutBox may be created only after the main window is shown, so it is awaited before it
        // is used.
        QTRY_VERIFY(AboutBox);
        AboutBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    }

    void theScreenGivesAWholeRatioAndTheFormsScaleTheRest() {
        const qreal ratio = Principale->devicePixelRatioF();
        QCOMPARE(ratio, AskedRatio());
        // The ratio and the form's own scaling multiply to the asked scale. At 192 pixels per inch
        // the ratio is 2, leaving 96 for the form: 2 * 96 / 120 = 1.6, the same as 192 / 120.
        const qreal device = ratio * Principale->Scaling().PixelsPerInch() / kDesignPixelsPerInch;
        QCOMPARE(device, AskedScale());
        // A width is a whole number of logical pixels, so it can miss the exact value by up to one
        // of them, which is ratio device pixels. At a scale of 1.6 the target is 609.6, and 305
        // logical pixels at ratio 2 give 610.
        QVERIFY(std::abs(Principale->width() * ratio - 381 * AskedScale()) <= ratio);
    }

    void atTheDesignResolutionEveryControlHasItsDesignedPixels_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("designed");
        QTest::newRow("Principale") << "Principale" << QRect(0, 0, 381, 198);
        QTest::newRow("Encadre") << "Encadre" << QRect(5, 5, 371, 146);
        QTest::newRow("Ancien") << "Ancien" << QRect(165, 70, 200, 31);
        QTest::newRow("Nouveau") << "Nouveau" << QRect(165, 110, 200, 31);
        QTest::newRow("Fermer") << "Fermer" << QRect(5, 155, 116, 38);
        QTest::newRow("Fichier") << "Fichier" << QRect(125, 155, 116, 38);
        QTest::newRow("OrigineGroup") << "OrigineGroup" << QRect(15, 10, 351, 46);
        QTest::newRow("Apropos") << "Apropos" << QRect(245, 155, 130, 38);
        QTest::newRow("AboutBox") << "AboutBox" << QRect(0, 0, 333, 204);
        QTest::newRow("Panel1") << "Panel1" << QRect(10, 10, 246, 186);
        QTest::newRow("ProgramIcon") << "ProgramIcon" << QRect(2, 2, 242, 182);
        QTest::newRow("OKButton") << "OKButton" << QRect(265, 10, 61, 186);
    }
    void atTheDesignResolutionEveryControlHasItsDesignedPixels() {
        QFETCH(QString, control);
        QFETCH(QRect, designed);
        if (AskedScale() != 1) QSKIP("designed pixels are shown as they stand at 120 pixels per inch only");
        QWidget* widget = control == u"Principale" ? Principale
                          : control == u"AboutBox"  ? AboutBox
                                                    : Principale->findChild<QWidget*>(control);
        if (!widget) widget = AboutBox->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->devicePixelRatioF(), 1.0);
        const QRect shown = widget->isWindow() ? QRect(QPoint(0, 0), widget->size()) : widget->geometry();
        QCOMPARE(shown, designed);
    }

    void noLabelRunsIntoItsBox_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("designedRight");
        QTest::newRow("Label1") << "Label1" << "Ancien" << 20 + 120;
        QTest::newRow("Label2") << "Label2" << "Nouveau" << 20 + 134;
    }
    void noLabelRunsIntoItsBox() {
        QFETCH(QString, label);
        QFETCH(QString, box);
        QFETCH(int, designedRight);
        const auto* text = Principale->findChild<TLabel*>(label);
        const auto* edit = Principale->findChild<QWidget*>(box);
        QVERIFY(text && edit);
        const int right = text->x() + text->fontMetrics().size(Qt::TextShowMnemonic, text->text()).width();
        QVERIFY2(right <= Principale->Scaling().Scale(designedRight),
                 qPrintable(QStringLiteral("ends at %1").arg(right)));
        QVERIFY(right < edit->x());
    }

    // A label and its box read as one line of text: the labels' captions and
    // the boxes' texts have no descenders, so their lowest ink is the row above
    // the baseline.
    void aLabelSharesItsBoxsBaseline_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        QTest::newRow("Ancien") << "Label1" << "Ancien";
        QTest::newRow("Nouveau") << "Label2" << "Nouveau";
    }
    void aLabelSharesItsBoxsBaseline() {
        QFETCH(QString, label);
        QFETCH(QString, box);
        auto* edit = Principale->findChild<QLineEdit*>(box);
        auto* text = Principale->findChild<QWidget*>(label);
        Principale->Ancien->setText(QStringLiteral("45 67 89 01"));
        Principale->Fermer->setFocus();  // no text cursor below the line
        const QImage image = Grab(Principale);
        const qreal ratio = Principale->devicePixelRatioF();
        const QRect inside = ToDevicePixels(edit->geometry(), ratio).adjusted(4 * ratio, 4 * ratio, -4 * ratio, -4 * ratio);
        // Clear of the mnemonic's line under the first letter.
        const int first = text->fontMetrics().horizontalAdvance(static_cast<QLabel*>(text)->text().mid(1, 1));
        const int labelBaseline = LowestInk(image, ToDevicePixels(text->geometry().adjusted(first + 1, 0, 0, 0), ratio));
        const int boxBaseline = LowestInk(image, inside);
        QCOMPARE(labelBaseline, boxBaseline);
        Principale->Ancien->clear();
    }

    void aBevelLineIsWholeDevicePixelsInItsColourOnly() {
        TBevel* bevel = Principale->Encadre;
        const QImage image = Grab(Principale);
        const qreal ratio = Principale->devicePixelRatioF();
        const QRgb shadow = bevel->FramePalette().color(QPalette::Dark).rgba();
        const QRgb light = bevel->palette().color(QPalette::Light).rgba();
        const QRect device = ToDevicePixels(bevel->geometry(), ratio);
        const int column = device.left() + 3 * DeviceLineWidth(ratio);  // clear of the left line
        const int row = device.center().y();
        QCOMPARE(RunDown(image, column, device.top(), shadow), DeviceLineWidth(ratio));
        QCOMPARE(RunDown(image, column, device.bottom() + 1 - DeviceLineWidth(ratio), light), DeviceLineWidth(ratio));
        const QImage topLine = image.copy(device.left(), device.top(), device.width(), 1);
        for (int x = 0; x < topLine.width() - DeviceLineWidth(ratio); ++x) QCOMPARE(topLine.pixel(x, 0), shadow);
        QCOMPARE(image.pixel(device.left() + DeviceLineWidth(ratio), row), bevel->palette().color(QPalette::Window).rgba());
    }

    void thePanelShowsBothItsBevels() {
        TPanel* panel = AboutBox->Panel1;
        const QImage image = Grab(AboutBox);
        const qreal ratio = AboutBox->devicePixelRatioF();
        const QRect device = ToDevicePixels(panel->geometry(), ratio);
        // The middle column keeps clear of the panel's left and right lines.
        const int column = device.center().x();
        const int line = DeviceLineWidth(ratio);
        // Lowered outside, raised inside: shadow then light along the top.
        QCOMPARE(RunDown(image, column, device.top(), panel->palette().color(QPalette::Dark).rgba()), line);
        // Starts where the outer line ends, so a gap or a blended row between the two bevels gives
        // a run of 0.
        QCOMPARE(RunDown(image, column, device.top() + line, panel->palette().color(QPalette::Light).rgba()), line);
    }

    void glyphsAreDrawnForTheRatioPixelForPixel_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Apropos") << "Apropos";
        QTest::newRow("Fermer") << "Fermer";
        QTest::newRow("Fichier") << "Fichier";
        QTest::newRow("OKButton") << "OKButton";
    }
    void glyphsAreDrawnForTheRatioPixelForPixel() {
        QFETCH(QString, button);
        auto* bitBtn = Principale->findChild<TBitBtn*>(button);
        if (!bitBtn) bitBtn = AboutBox->findChild<TBitBtn*>(button);
        QVERIFY(bitBtn);
        // As the text grows: 16 pixels at 96 pixels per inch, 20 at 120, 24
        // at 144 or at a factor of 1.5, 32 at twice the pixels; each drawn
        // for its size, not enlarged.
        const int size = qRound(16 * AskedPixelsPerInch() * AskedFactor() / 96);
        QImage expected;
        for (const QImage& version : bitBtn->CurrentGlyph().Versions())
            if (version.width() == size) expected = version;
        QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no version of %1 pixels").arg(size)));
        QVERIFY(Find(Grab(bitBtn), expected.convertToFormat(QImage::Format_ARGB32)) != QPoint(-1, -1));
    }

    void thePictureIsDrawnForTheScreenPixelForPixel() {
        TImage* image = AboutBox->ProgramIcon;
        const QImage grabbed = Grab(image);
        const QImage shown = image->Shown().convertToFormat(QImage::Format_ARGB32);
        // Cuts the picture's own area out of the grab at the place the control reports and
        // compares it pixel for pixel.
        QCOMPARE(grabbed.copy(QRect(image->ShownAt(shown), shown.size())), shown);
        // Every side keeps a margin of about one designed pixel, no more.
        const QSize margin = grabbed.size() - shown.size();
        // Allows one line width on each side and one pixel for rounding: at most 3 device pixels
        // in total for a line width of 1, and 5 for 2. A negative margin would mean the picture is
        // larger than its control.
        QVERIFY2(margin.width() >= 0 && margin.width() <= 2 * DeviceLineWidth(image->devicePixelRatioF()) + 1,
                 qPrintable(QStringLiteral("%1 pixels across").arg(margin.width())));
        QVERIFY(margin.height() >= 0 && margin.height() <= 2 * DeviceLineWidth(image->devicePixelRatioF()) + 1);
    }
};

// The program as main starts it, this test in place of its message loop.
int main(int argc, char** argv) {
    // The test is built inside the callback, when the program's forms can be reached through their
    // global pointers.
    return RunTernavel(argc, argv, [&] {
        TestFormScale test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "formscale_test.moc"
