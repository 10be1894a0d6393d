#include <QApplication>
#include <QFile>
#include <QRegion>
#include <QTest>
#include <memory>
#include <new>

#include "balloon/background.h"
#include "balloon/balloonhint.h"
#include "balloon/balloonhintwindow.h"
#include "balloon/balloonsize.h"
#include "balloon/balloonunits.h"
#include "balloon/desktop.h"
#include "balloon/hinthook.h"
#include "balloon/syshint.h"
#include "platform/font.h"
#include "platform/fonthandle.h"
#include "platform/region.h"
#include "support/applicationtestmain.h"
#include "support/balloonseams.h"
#include "support/fakedesktop.h"
#include "support/nohintleft.h"
#include "support/nowindowshown.h"
#include "support/statusfonts.h"

using namespace BalloonTypes;

namespace {

// The screen beneath a balloon: it differs from pixel to pixel along both
// axes, and is never black, the hint colour or the frame.
QRgb ScreenPixel(int x, int y) { return qRgb(0, 64 + (x & 127), 128 + (y & 127)); }

TBitmap KnownBackground(const QRect& r) {
    TBitmap background(r.width(), r.height());
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) background.Scanline(y)[x] = ScreenPixel(r.x() + x, r.y() + y);
    return background;
}

void ShapeWindow(QWidget* window, const QRegion* region, bool) {
    if (region) window->setMask(*region);
    else window->clearMask();
}

QString Lines(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i) lines << QStringLiteral("ligne");
    return lines.join(QLatin1Char('\r'));
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool kResidentSizeCounts = false;  // the sanitizer's quarantine keeps freed memory resident
#else
constexpr bool kResidentSizeCounts = true;
#endif

// The process's resident memory, from the kernel's account of it.
long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

enum class THiding { ApplicationCancels, WindowHidden, HintsSwitchedOff, PressInAWindow };

}  // namespace

Q_DECLARE_METATYPE(THiding)

class TestBalloonHintWindow : public QObject {
    Q_OBJECT

private slots:
    // The headless platform can neither raise nor shape windows, and says so.
    void initTestCase() {
        previousHandler_ = qInstallMessageHandler(&DropHeadlessNotices);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler_); }

    void init() {
        SetWindowRgnProc = &ShapeWindow;
        RegQueryValueExProc = &ReadArialStatusFont;
        SetDesktop(&desktop_);
        SetBackgroundSource(&KnownBackground);
        hint_ = std::make_unique<TBalloonHint>(nullptr);
        QVERIFY(Window());
    }

    void cleanup() {
        hint_.reset();
        desktop_ = TFakeDesktop{};
        ResetBalloonSeams();
        VerifyNoHintLeft();
        VerifyNoWindowShown();
    }

    void theBalloonLiesAtTheCursorAndFlipsAtTheScreensEdges_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<TBalloonPosition>("position");
        QTest::addColumn<QRect>("screen");
        // The cursor and the expected top left as functions of the window's
        // size, which the caption's measure decides.
        QTest::addColumn<std::function<QPoint(QSize)>>("cursor");
        QTest::addColumn<TBalloonPosition>("corner");
        QTest::addColumn<std::function<QPoint(QSize, QPoint)>>("topLeft");
        const QRect vga(0, 0, 640, 480);
        const QString one = QStringLiteral("Un");
        QTest::newRow("below right fits, one pixel beyond the cursor")
            << one << bpBelowRight << vga << std::function([](QSize) { return QPoint(100, 100); })
            << bpBelowRight << std::function([](QSize, QPoint p) { return p + QPoint(1, 1); });
        QTest::newRow("ending exactly at the right edge fits")
            << one << bpBelowRight << vga << std::function([](QSize s) { return QPoint(639 - s.width(), 100); })
            << bpBelowRight << std::function([](QSize, QPoint p) { return p + QPoint(1, 1); });
        QTest::newRow("bottom right corner flips both ways")
            << one << bpBelowRight << vga << std::function([](QSize) { return QPoint(600, 450); })
            << bpAboveLeft
            << std::function([](QSize s, QPoint p) { return p - QPoint(s.width(), s.height()); });
        QTest::newRow("too tall for either side falls above, partly off the screen")
            << Lines(22) << bpBelowRight << vga << std::function([](QSize) { return QPoint(300, 200); })
            << bpAboveRight << std::function([](QSize s, QPoint p) { return p - QPoint(0, s.height()); });
        QTest::newRow("a screen right of the first flips at its own left edge")
            << one << bpAboveLeft << QRect(1024, 0, 640, 480)
            << std::function([](QSize) { return QPoint(1030, 100); }) << bpAboveRight
            << std::function([](QSize s, QPoint p) { return p - QPoint(0, s.height()); });
        QTest::newRow("a narrow screen right of the first bounds the size by its own room")
            << QStringLiteral("Tapez l'ancien numéro à huit chiffres") << bpBelowLeft << QRect(1024, 0, 200, 480)
            << std::function([](QSize) { return QPoint(1124, 100); }) << bpBelowLeft
            << std::function([](QSize s, QPoint p) { return p - QPoint(s.width(), 0); });
    }
    void theBalloonLiesAtTheCursorAndFlipsAtTheScreensEdges() {
        QFETCH(QString, caption);
        QFETCH(TBalloonPosition, position);
        QFETCH(QRect, screen);
        QFETCH(std::function<QPoint(QSize)>, cursor);
        QFETCH(TBalloonPosition, corner);
        QFETCH(std::function<QPoint(QSize, QPoint)>, topLeft);
        desktop_.screen = RectFromQRect(screen);
        desktop_.cursor = MakePoint(screen.left() + 100, 100);
        hint_->SetPosition(position);
        Window()->ActivateHint(QRect(), caption);
        const QSize size = Window()->size();
        const QPoint p = cursor(size);
        desktop_.cursor = PointFromQPoint(p);
        Window()->ActivateHint(QRect(), caption);
        QCOMPARE(Window()->size(), size);
        QCOMPARE(size, MeasuredSize());
        QCOMPARE(Window()->Corner(), corner);
        QCOMPARE(Window()->pos(), topLeft(size, p));
        QVERIFY(Window()->isVisible());
        Application->CancelHint();
    }

    void aHeldButtonStopsTheHintOnlyWithNoShowMouseDown_data() {
        QTest::addColumn<TBalloonOperation>("operation");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no-show-mouse-down: nothing shown, the caption kept") << boNoShowMouseDown << false << false;
        QTest::newRow("no-show-mouse-down: the balloon shown goes") << boNoShowMouseDown << true << false;
        QTest::newRow("regions: shown") << boUseRegions << false << true;
        QTest::newRow("default: shown") << boDefault << false << true;
    }
    void aHeldButtonStopsTheHintOnlyWithNoShowMouseDown() {
        QFETCH(TBalloonOperation, operation);
        QFETCH(bool, shownBefore);
        QFETCH(bool, shown);
        hint_->SetOperation(operation);
        Window()->ActivateHint(QRect(), QStringLiteral("avant"));
        if (!shownBefore) Application->CancelHint();
        desktop_.held = {TMouseButton::Left};
        Window()->ActivateHint(QRect(), QStringLiteral("après"));
        QCOMPARE(Window()->Caption(), shown ? QStringLiteral("après") : QStringLiteral("avant"));
        QCOMPARE(Window()->isVisible(), shown);
        if (!shown) QVERIFY(!HookHandle);
        Application->CancelHint();
    }

    void regionsClipToTheBalloonAndItsShadowWithoutAHook_data() {
        QTest::addColumn<int>("depth");
        QTest::newRow("shadow 8: balloon and shadow") << 8;
        QTest::newRow("shadow 1: balloon and shadow") << 1;
        QTest::newRow("no shadow: the balloon alone") << 0;
    }
    void regionsClipToTheBalloonAndItsShadowWithoutAHook() {
        QFETCH(int, depth);
        hint_->SetOperation(boUseRegions);
        hint_->SetShadowDepth(static_cast<TShadowDepth>(depth));
        Window()->ActivateHint(QRect(), QStringLiteral("Découpée"));
        const TBalloonLayout layout =
            CalcBalloonLayout(Window()->width(), Window()->height(), static_cast<TShadowDepth>(depth), Window()->Corner());
        QRegion expected = ToQRegion(CreateBalloonRegion(layout.BodyRect, layout.Points, 0, bsRoundRect));
        if (depth > 0) expected += ToQRegion(CreateBalloonRegion(layout.BodyRect, layout.Points, depth, bsRoundRect));
        QVERIFY(!expected.isEmpty());
        QVERIFY(Window()->mask().xored(expected).isEmpty());
        QVERIFY(!HookHandle);
        QVERIFY(!HintWindowHandle);
        Application->CancelHint();
    }

    void defaultAfterRegionsMakesTheWindowRectangularAndHooksIt() {
        hint_->SetOperation(boUseRegions);
        Window()->ActivateHint(QRect(), QStringLiteral("Découpée"));
        QVERIFY(!Window()->mask().isEmpty());
        Application->CancelHint();
        hint_->SetOperation(boDefault);
        Window()->ActivateHint(QRect(), QStringLiteral("Rectangulaire"));
        QVERIFY(Window()->mask().isEmpty());
        QVERIFY(HookHandle);
        QCOMPARE(HintWindowHandle, Window());
        Application->CancelHint();
    }

    void everyHidingRemovesTheHook_data() {
        QTest::addColumn<THiding>("hiding");
        QTest::newRow("the application cancels the hint") << THiding::ApplicationCancels;
        QTest::newRow("the window is hidden") << THiding::WindowHidden;
        QTest::newRow("hints are switched off, the window goes") << THiding::HintsSwitchedOff;
        QTest::newRow("a press in a window of the program") << THiding::PressInAWindow;
    }
    void everyHidingRemovesTheHook() {
        QFETCH(THiding, hiding);
        QWidget form;
        form.setGeometry(0, 0, 300, 200);
        form.show();
        Window()->ActivateHint(QRect(), QStringLiteral("Accrochée"));
        QVERIFY(HookHandle);
        switch (hiding) {
            case THiding::ApplicationCancels: Application->CancelHint(); break;
            case THiding::WindowHidden: Window()->hide(); break;
            case THiding::HintsSwitchedOff: Application->SetShowHint(false); break;
            case THiding::PressInAWindow: QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(10, 10)); break;
        }
        QVERIFY(!HookHandle);
        QVERIFY(!HintWindowHandle);
        Application->SetShowHint(true);
    }

    void styleChoosesFontAndColours_data() {
        QTest::addColumn<THintStyle>("style");
        QTest::addColumn<TRegQueryValueExProc>("reader");
        QTest::addColumn<QString>("face");
        QTest::addColumn<TColor>("text");
        QTest::addColumn<TColor>("fill");
        QTest::addColumn<TColor>("frame");
        const QPalette palette = QApplication::palette();
        const TColor tooltip = ColorFromQColor(palette.color(QPalette::ToolTipBase));
        const TColor tooltipText = ColorFromQColor(palette.color(QPalette::ToolTipText));
        QTest::newRow("default ignores the component")
            << hsDefault << &ReadArialStatusFont << QStringLiteral("MS Sans Serif") << clWindowText
            << Application->HintColor() << clWindowFrame;
        QTest::newRow("custom takes the component's")
            << hsCustom << &ReadArialStatusFont << QStringLiteral("Courier") << clGreen << clRed << clBlue;
        QTest::newRow("system with a status font")
            << hsSystem << &ReadArialStatusFont << QStringLiteral("Arial") << tooltipText << tooltip << clWindowFrame;
        QTest::newRow("system without one keeps the font, sets the colours")
            << hsSystem << &ReadNoStatusFont << QStringLiteral("Previous") << tooltipText << tooltip << clWindowFrame;
        LookUpCapabilities();
        QTest::newRow("system on the offscreen desktop keeps the font, sets the colours")
            << hsSystem << RegQueryValueExProc << QStringLiteral("Previous") << tooltipText << tooltip
            << clWindowFrame;
    }
    // The window is sized in the font it then shows.
    void styleChoosesFontAndColours() {
        QFETCH(THintStyle, style);
        QFETCH(TRegQueryValueExProc, reader);
        QFETCH(QString, face);
        QFETCH(TColor, text);
        QFETCH(TColor, fill);
        QFETCH(TColor, frame);
        TFont courier;
        courier.SetName(QStringLiteral("Courier"));
        courier.SetSize(20);
        courier.SetColor(clGreen);
        hint_->SetFont(&courier);
        hint_->SetColor(clRed);
        hint_->SetBorderColor(clBlue);
        RegQueryValueExProc = reader;
        hint_->SetStyle(style);
        Window()->CanvasFont().SetName(QStringLiteral("Previous"));
        Window()->CanvasFont().SetSize(40);
        Window()->CanvasFont().SetColor(clLime);
        Window()->ActivateHint(QRect(), QStringLiteral("Style"));
        QCOMPARE(Window()->CanvasFont().Name(), face);
        QCOMPARE(Window()->CanvasFont().Color(), text);
        QCOMPARE(Window()->FillColor(), fill);
        QCOMPARE(Window()->FrameColor(), frame);
        QCOMPARE(Window()->size(), MeasuredSize());
        Application->CancelHint();
    }

    void thePictureIsTheBalloonOverThePixelsBeneath() {
        hint_->SetPosition(bpBelowRight);
        hint_->SetShadowDepth(8);
        hint_->SetShadowStyle(ssShaded);
        hint_->SetShape(bsRectangle);
        Window()->ActivateHint(QRect(), QStringLiteral("Peinte"));
        const QImage picture = Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const TBalloonLayout layout = CalcBalloonLayout(Window()->width(), Window()->height(), 8, bpBelowRight);
        const Rect body = layout.BodyRect;
        // Taken where the window lies, not at the cursor.
        const auto beneath = [this](int x, int y) { return ScreenPixel(Window()->x() + x, Window()->y() + y); };
        // The shadow's band right of the body, clear of the pointer.
        for (int y = body.top + 9; y < body.bottom; ++y) {
            for (int x = body.right; x < body.right + 8; ++x)
                QCOMPARE(picture.pixel(x, y), (x + y) % 2 == 0 ? qRgb(0, 0, 0) : beneath(x, y));
        }
        QCOMPARE(picture.pixel(picture.width() - 1, 0), beneath(picture.width() - 1, 0));
        const QRgb frame = ColorToQColor(clWindowFrame).rgb();
        const QRgb fill = ColorToQColor(Application->HintColor()).rgb();
        QCOMPARE(picture.pixel(body.left, (body.top + body.bottom) / 2), frame);
        QCOMPARE(picture.pixel(body.right - 1, body.bottom - 1), frame);
        const QRect text = ToQRect(layout.TextRect);
        int inked = 0;
        for (int y = body.top + 1; y < body.bottom - 1; ++y) {
            for (int x = body.left + 1; x < body.right - 1; ++x) {
                if (picture.pixel(x, y) == fill) continue;
                QVERIFY2(text.contains(x, y), qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
                ++inked;
            }
        }
        QVERIFY(inked > 0);
        Application->CancelHint();
    }

    void aPaintWithoutMemoryShowsNothingAndLeavesNothing() {
        const int bitmaps = TBitmap::LiveCount();
        Window()->ActivateHint(QRect(), QStringLiteral("Sans mémoire"));
        SetBitmapProbe([] { throw std::bad_alloc(); });
        Window()->grab();
        SetBitmapProbe(nullptr);
        Application->CancelHint();
        QCOMPARE(TBitmap::LiveCount(), bitmaps);
    }

    void manyShowingsAndHidingsLeaveNothingBehind() {
        Application->SetShowHint(false);
        const int windows = QApplication::topLevelWidgets().size();
        const int bitmaps = TBitmap::LiveCount();
        const int regions = TRegion::LiveCount();
        const int fonts = TFontHandle::LiveCount();
        Application->SetShowHint(true);
        long settled = 0;
        for (int i = 0; i < 10000; ++i) {
            int k = i;
            hint_->SetOperation(static_cast<TBalloonOperation>(k % 3)), k /= 3;
            hint_->SetStyle(static_cast<THintStyle>(k % 3)), k /= 3;
            hint_->SetShape(static_cast<TBalloonShape>(k % 2)), k /= 2;
            hint_->SetShadowStyle(static_cast<TBalloonShadowStyle>(k % 2)), k /= 2;
            hint_->SetPosition(static_cast<TBalloonPosition>(k % 4));
            hint_->SetShadowDepth(static_cast<TShadowDepth>(i % 17));
            desktop_.cursor = MakePoint(i % 640, (i * 7) % 480);
            Window()->ActivateHint(QRect(), i % 2 ? QStringLiteral("Un\rdeux") : QStringLiteral("Trois"));
            Window()->repaint();
            if (i % 2) Application->CancelHint();
            else Window()->hide();
            // Between hints the program returns to its message loop.
            QCoreApplication::processEvents();
            QVERIFY(!HookHandle);
            QVERIFY(!HintWindowHandle);
            if (i == 999) settled = ResidentKilobytes();
        }
        // Left undelivered, the window events alone add some 5 MB here.
        const long grown = ResidentKilobytes() - settled;
        if (kResidentSizeCounts)
            QVERIFY2(grown < 1024, qPrintable(QStringLiteral("%1 kB more after 9,000 hints").arg(grown)));
        Application->SetShowHint(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(TBitmap::LiveCount(), bitmaps);
        QCOMPARE(TRegion::LiveCount(), regions);
        QCOMPARE(TFontHandle::LiveCount(), fonts);
        Application->SetShowHint(true);
    }

private:
    static void DropHeadlessNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support"))) return;
        previousHandler_(type, context, message);
    }
    static inline QtMessageHandler previousHandler_ = nullptr;

    TBalloonHintWindow* Window() const { return qobject_cast<TBalloonHintWindow*>(Application->HintWindow()); }

    // The window's caption measured in its canvas font, beside the cursor on
    // the screen under it.
    QSize MeasuredSize() const {
        const TBalloonSize size =
            CalcBalloonSize(Window()->CanvasFont().ToQFont(), Window()->Caption(), desktop_.cursor.x,
                            desktop_.screen.left, desktop_.screen.Width(), hint_->ShadowDepth(),
                            hint_->Settings().MaxWidthPixels);
        return {size.Width, size.Height};
    }

    TFakeDesktop desktop_;
    std::unique_ptr<TBalloonHint> hint_;
};

TERNAVEL_APPLICATION_TEST_MAIN(TestBalloonHintWindow, StartBalloonUnits())

#include "balloonhintwindow_test.moc"
