/*
 * Shows real hint windows on the offscreen platform and checks their size, place, mask, hook,
 * colours, pixels and what they leave behind. Before a test, init puts known functions behind the
 * program's replaceable procedures, gives it a fake desktop and creates the hint component, which
 * must make the application's hint window a TBalloonHintWindow. A test then sets up desktop_ and
 * hint_, calls ActivateHint and reads the result back through Window(). Expected values come from
 * the layout, region and size functions of the balloon code, or from a background whose every
 * pixel is known. Cleanup drops the component, restores the procedures and checks that no hint or
 * window is left.
 */
#include <QApplication>
#include <QFile>
#include <QRegion>
#include <QTest>
#include <QWindow>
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
#include "platform/devicepixels.h"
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

// Counts the calls of KnownBackground. It runs on from test to test, so a test that reads it sets
// it to 0 just before its showing.
int captures_ = 0;

// At scale device pixels to the logical pixel, each logical pixel one colour.
TBitmap KnownBackground(const QRect& r, qreal scale) {
    // The bitmap is asked for in logical pixels and filled in device pixels, hence the division by
    // scale: at scale 2 columns 6 and 7 both take the colour of r.x() + 3. ScreenPixel is given
    // screen coordinates, so a background taken at the wrong place shows the wrong colours.
    ++captures_;
    TBitmap background(r.width(), r.height(), {false, scale});
    for (int y = 0; y < background.Height(); ++y)
        for (int x = 0; x < background.Width(); ++x)
            background.Scanline(y)[x] = ScreenPixel(r.x() + static_cast<int>(x / scale), r.y() + static_cast<int>(y / scale));
    return background;
}

// Keeps the region as the widget's mask, where a test can read it back with mask(). A null region
// takes the mask off and makes the window rectangular again.
void ShapeWindow(QWidget* window, const QRegion* region, bool) {
    if (region) window->setMask(*region);
    else window->clearMask();
}

// A carriage return parts the lines, so 22 lines carry 21 of them and none stands at the end.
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
    // Gives 0 when the file cannot be opened or has no such line, as on a system without /proc.
    // Both readings are then 0, and so is the growth worked out from them.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    // From "VmRSS:    5120 kB" mid(6) cuts the tag, trimmed the blanks before the number, and the
    // first field is 5120. The kernel gives the figure in kB, so nothing is converted.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The ways a shown balloon can go, one to a row of everyHidingRemovesTheHook. A new value needs
// its row and its case in the switch there.
enum class THiding { ApplicationCancels, WindowHidden, HintsSwitchedOff, PressInAWindow };

}  // namespace

// Lets QTest carry a THiding in a data column. The macro specialises a Qt template and so has to
// stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(THiding)

class TestBalloonHintWindow : public QObject {
    Q_OBJECT

private slots:
    // The headless platform can neither raise nor shape windows, and says so.
    void initTestCase() {
        // The handler before is kept because DropHeadlessNotices passes on to it whatever it does
        // not drop.
        previousHandler_ = qInstallMessageHandler(&DropHeadlessNotices);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler_); }

    // QTest runs this before each test function and again before each data row, but after the
    // function that supplies the rows. Whatever such a data function changes in the procedures is
    // therefore set anew here before its first row runs.
    void init() {
        SetWindowRgnProc = &ShapeWindow;
        RegQueryValueExProc = &ReadArialStatusFont;
        DesktopCompositesProc = &DoesNotComposite;
        // The desktop is handed over by address. Tests change the fields of desktop_ afterwards
        // and the next showing sees them.
        SetDesktop(&desktop_);
        SetBackgroundSource(&KnownBackground);
        // Made once the procedures and the desktop are in place, so that nothing it does reaches
        // the real ones.
        hint_ = std::make_unique<TBalloonHint>(nullptr);
        // Window() is null when the hint window is of another class. The test is then not run,
        // which is why the tests use Window() without looking.
        QVERIFY(Window());
    }

    // Runs after a failed check too, where the test has returned before its own CancelHint. The
    // component goes first, while the fake desktop and procedures it may still call are in place;
    // the two checks come last, when everything should be gone.
    void cleanup() {
        hint_.reset();
        // Assigned in place, so the address given to SetDesktop stays good while the screen,
        // cursor, held buttons and popup settings return to their defaults for the next test.
        desktop_ = TFakeDesktop{};
        ResetBalloonSeams();
        VerifyNoHintLeft();
        VerifyNoWindowShown();
    }

    // The expected top left depends on the corner: below right starts one pixel past the cursor
    // both ways, above right ends above it at p - (0, height), above left at p - (width, height),
    // and below left starts on the cursor's own row at p - (width, 0).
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
        // With the cursor at 639 - width the window starts at 640 - width and its last column is
        // 639, the last of the screen. One pixel more and it would have to flip.
        QTest::newRow("ending exactly at the right edge fits")
            << one << bpBelowRight << vga << std::function([](QSize s) { return QPoint(639 - s.width(), 100); })
            << bpBelowRight << std::function([](QSize, QPoint p) { return p + QPoint(1, 1); });
        // Beyond (600, 450) a screen of 640 by 480 has 39 columns and 29 rows left, too few for
        // the balloon either way.
        QTest::newRow("bottom right corner flips both ways")
            << one << bpBelowRight << vga << std::function([](QSize) { return QPoint(600, 450); })
            << bpAboveLeft
            << std::function([](QSize s, QPoint p) { return p - QPoint(s.width(), s.height()); });
        // Below the cursor at 200 there are 279 rows and above it 200, and 22 lines fit in
        // neither. The expected top, 200 - height, is then negative.
        QTest::newRow("too tall for either side falls above, partly off the screen")
            << Lines(22) << bpBelowRight << vga << std::function([](QSize) { return QPoint(300, 200); })
            << bpAboveRight << std::function([](QSize s, QPoint p) { return p - QPoint(0, s.height()); });
        // The cursor is 6 pixels from this screen's left edge at 1024, but 1030 from the origin.
        // Room measured from 0 instead of from the screen's edge would leave the balloon on the
        // left.
        QTest::newRow("a screen right of the first flips at its own left edge")
            << one << bpAboveLeft << QRect(1024, 0, 640, 480)
            << std::function([](QSize) { return QPoint(1030, 100); }) << bpAboveRight
            << std::function([](QSize s, QPoint p) { return p - QPoint(0, s.height()); });
        // The cursor is in the middle of 200 columns, with 100 of them to its left. The caption
        // has to be broken to that room for the balloon to keep its preferred side.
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
        // Shown twice: first at a provisional cursor to learn the size the caption takes, then at
        // the cursor the row works out from that size.
        desktop_.screen = RectFromQRect(screen);
        desktop_.cursor = MakePoint(screen.left() + 100, 100);
        hint_->SetPosition(position);
        Window()->ActivateHint(QRect(), caption);
        const QSize size = Window()->size();
        const QPoint p = cursor(size);
        desktop_.cursor = PointFromQPoint(p);
        Window()->ActivateHint(QRect(), caption);
        // The room beside the cursor can bound the width. If the second place gave another size,
        // the cursor worked out from the first would no longer test the edge the row is about.
        QCOMPARE(Window()->size(), size);
        QCOMPARE(size, MeasuredSize());
        QCOMPARE(Window()->Corner(), corner);
        QCOMPARE(Window()->pos(), topLeft(size, p));
        QVERIFY(Window()->isVisible());
        Application->CancelHint();
    }

    // The cursor is read once for a showing: its size, for the room beside
    // that point, and its place agree however the hand goes on moving.
    void aShowingSizesAndPlacesTheBalloonForOnePointOfTheCursor() {
        const QString caption = QStringLiteral("Entrez l'ancien numéro, le nouveau sera affiché directement dessous.");
        hint_->SetMaxWidth(640);
        desktop_.cursor = MakePoint(320, 100);
        Window()->ActivateHint(QRect(), caption);
        const QRect still = Window()->geometry();
        const TBalloonPosition corner = Window()->Corner();
        Application->CancelHint();
        desktop_.cursor = MakePoint(320, 100);
        // The start point is the same as in the first showing and only the step is new, so a
        // geometry that differs can only come from reading the cursor again.
        desktop_.cursorStep = MakePoint(-150, 0);
        Window()->ActivateHint(QRect(), caption);
        QCOMPARE(Window()->geometry(), still);
        QCOMPARE(Window()->Corner(), corner);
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
    // CancelHint leaves the caption as it was. The caption therefore tells whether the second
    // ActivateHint went ahead: "avant" when it stopped at the held button, "après" when it did
    // not.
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
        // Checked only where nothing is shown, since a balloon shown by default rightly has its
        // hook.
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
        // The region expected at a given scale: the balloon, joined with the same balloon moved by
        // the shadow's depth. Depth 0 adds nothing, so that row expects the bare outline.
        const auto balloon = [&](qreal scale) {
            TRegion r = CreateBalloonRegion(layout.BodyRect, layout.Points, 0, bsRoundRect, scale);
            if (depth > 0) r = CombineRgn(r, CreateBalloonRegion(layout.BodyRect, layout.Points, depth, bsRoundRect, scale), RGN_OR);
            return r;
        };
        // A widget's mask is in logical pixels, so the region at scale 1 is the one it can equal
        // exactly.
        const QRegion logical = ToQRegion(balloon(1));
        QVERIFY(!logical.isEmpty());
        const QRegion mask = Window()->mask();
        const qreal s = Window()->devicePixelRatio();
        if (s == 1) QVERIFY(mask.xored(logical).isEmpty());
        // At other scales: every device pixel of the balloon within the mask,
        // and the mask within a logical pixel of the balloon.
        const TRegion device = balloon(s);
        // Dividing and cutting off finds the logical pixel that holds a device pixel: at scale 1.5
        // column 4 lies in logical column 2. Were that pixel outside the mask, a piece of the
        // outline would be cut away.
        for (const TRun& run : device.Runs())
            for (int x = run.x0; x < run.x1; ++x)
                QVERIFY(mask.contains(QPoint(static_cast<int>(x / s), static_cast<int>(run.y / s))));
        // The region joined with itself moved one pixel in each of the eight directions: a single
        // pixel grows to a block of 3 by 3. The mask may reach that far, but not beyond.
        const QRegion grown = logical.translated(1, 0) + logical.translated(-1, 0) + logical.translated(0, 1) +
                              logical.translated(0, -1) + logical.translated(1, 1) + logical.translated(-1, -1) +
                              logical.translated(1, -1) + logical.translated(-1, 1) + logical;
        QVERIFY(mask.subtracted(grown).isEmpty());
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
        // An empty mask means none is set. One left over from the regions showing would go on
        // clipping the rectangular window.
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
        // The operation is left at the component's default, which hooks the window. Checking the
        // hook here keeps the checks after the hiding from passing on a hook that was never set.
        Window()->ActivateHint(QRect(), QStringLiteral("Accrochée"));
        QVERIFY(HookHandle);
        switch (hiding) {
            case THiding::ApplicationCancels: Application->CancelHint(); break;
            case THiding::WindowHidden: Window()->hide(); break;
            // This destroys the hint window, so what follows looks only at the two global handles
            // and not at Window().
            case THiding::HintsSwitchedOff: Application->SetShowHint(false); break;
            case THiding::PressInAWindow: QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(10, 10)); break;
        }
        QVERIFY(!HookHandle);
        QVERIFY(!HintWindowHandle);
        // Needed after the row that switched hints off; for the others it changes nothing.
        Application->SetShowHint(true);
    }

    // The first three colours and the face are what the window must show, the last two what the
    // component is given. They differ on purpose: under hsDefault a green on red component must
    // still show clWindowText on the application's hint colour, while hsCustom shows the green on
    // red.
    void styleChoosesFontAndColours_data() {
        QTest::addColumn<THintStyle>("style");
        QTest::addColumn<TRegQueryValueExProc>("reader");
        QTest::addColumn<QString>("face");
        QTest::addColumn<TColor>("text");
        QTest::addColumn<TColor>("fill");
        QTest::addColumn<TColor>("frame");
        QTest::addColumn<TColor>("designedText");
        QTest::addColumn<TColor>("designedFill");
        const QPalette palette = QApplication::palette();
        const TColor tooltip = ColorFromQColor(palette.color(QPalette::ToolTipBase));
        const TColor tooltipText = ColorFromQColor(palette.color(QPalette::ToolTipText));
        QTest::newRow("default ignores the component")
            << hsDefault << &ReadArialStatusFont << QStringLiteral("MS Sans Serif") << clWindowText
            << Application->HintColor() << clWindowFrame << clGreen << clRed;
        QTest::newRow("custom takes the component's")
            << hsCustom << &ReadArialStatusFont << QStringLiteral("Courier") << clGreen << clRed << clBlue << clGreen << clRed;
        QTest::newRow("system with a status font")
            << hsSystem << &ReadArialStatusFont << QStringLiteral("Arial") << tooltipText << tooltip << clWindowFrame << clGreen << clRed;
        QTest::newRow("system without one keeps the font, sets the colours")
            << hsSystem << &ReadNoStatusFont << QStringLiteral("Previous") << tooltipText << tooltip << clWindowFrame << clGreen << clRed;
        // A system colour beside a fixed one: the pair stands while it reads,
        // and gives way to the tool-tip pair where it does not.
        QTest::newRow("custom, the palette's text on a fill it reads on")
            << hsCustom << &ReadArialStatusFont << QStringLiteral("Courier") << clWindowText << clYellow << clBlue
            << clWindowText << clYellow;
        QTest::newRow("custom, the palette's text on a fill it does not read on")
            << hsCustom << &ReadArialStatusFont << QStringLiteral("Courier") << clInfoText << clInfoBk << clBlue
            << clWindowText << clBlack;
        // The last row takes the reader that stands in RegQueryValueExProc after this call, not
        // the test's own. Init puts the test's procedures back before the rows run.
        LookUpCapabilities();
        QTest::newRow("system on the offscreen desktop keeps the font, sets the colours")
            << hsSystem << RegQueryValueExProc << QStringLiteral("Previous") << tooltipText << tooltip
            << clWindowFrame << clGreen << clRed;
    }
    // The window is sized in the font it then shows.
    void styleChoosesFontAndColours() {
        QFETCH(THintStyle, style);
        QFETCH(TRegQueryValueExProc, reader);
        QFETCH(QString, face);
        QFETCH(TColor, text);
        QFETCH(TColor, fill);
        QFETCH(TColor, frame);
        QFETCH(TColor, designedText);
        QFETCH(TColor, designedFill);
        TFont courier;
        courier.SetName(QStringLiteral("Courier"));
        courier.SetSize(20);
        courier.SetColor(designedText);
        hint_->SetFont(&courier);
        hint_->SetColor(designedFill);
        hint_->SetBorderColor(clBlue);
        RegQueryValueExProc = reader;
        hint_->SetStyle(style);
        // Marks the canvas with a face, size and colour of its own. A style that leaves the font
        // alone is known by "Previous" still standing, while no row expects clLime, so the colour
        // must be replaced in each of them.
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

    // At the window's device pixels: whole ones at any scale.
    void thePictureIsTheBalloonOverWhatLiesBeneath_data() {
        QTest::addColumn<bool>("composites");
        QTest::newRow("nothing composites: over the pixels taken") << false;
        QTest::newRow("the desktop composites: over transparent pixels, nothing taken") << true;
    }
    void thePictureIsTheBalloonOverWhatLiesBeneath() {
        QFETCH(bool, composites);
        DesktopCompositesProc = composites ? &Composites : &DoesNotComposite;
        hint_->SetPosition(bpBelowRight);
        hint_->SetShadowDepth(8);
        // Shaded gives the checker tested below, and the rectangle gives exact corners, so that
        // the frame can be looked for in the body's very last pixel.
        hint_->SetShadowStyle(ssShaded);
        hint_->SetShape(bsRectangle);
        captures_ = 0;
        Window()->ActivateHint(QRect(), QStringLiteral("Peinte"));
        // Format_ARGB32 holds colours not multiplied by their alpha, so pixel() can be compared
        // directly with qRgb and qRgba values.
        const QImage picture = Window()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(captures_, composites ? 0 : 1);
        QCOMPARE(Window()->testAttribute(Qt::WA_TranslucentBackground), composites);
        const qreal s = Window()->devicePixelRatio();
        QCOMPARE(picture.size(), Window()->size() * s);
        const TBalloonLayout layout = CalcBalloonLayout(Window()->width(), Window()->height(), 8, bpBelowRight);
        const Rect body = ToDevicePixels(layout.BodyRect, s);
        // Taken where the window lies, not at the cursor; transparent where
        // the desktop composites.
        const auto beneath = [&](int x, int y) {
            return composites ? qRgba(0, 0, 0, 0)
                              : ScreenPixel(Window()->x() + static_cast<int>(x / s), Window()->y() + static_cast<int>(y / s));
        };
        // The shadow's band right of the body, clear of the pointer.
        for (int y = body.top + ToDevicePixels(9, s); y < body.bottom; ++y) {
            // The checker goes by device pixels counted from the window's corner: at (92, 30) the
            // sum is 122, even, so black; at (93, 30) it is odd and what lies beneath shows.
            for (int x = body.right; x < body.right + ToDevicePixels(8, s); ++x)
                QCOMPARE(picture.pixel(x, y), (x + y) % 2 == 0 ? qRgb(0, 0, 0) : beneath(x, y));
        }
        // Below right the pointer's tip is at the top left and the body starts lower down, so the
        // top right pixel belongs to neither balloon nor shadow.
        QCOMPARE(picture.pixel(picture.width() - 1, 0), beneath(picture.width() - 1, 0));
        const QRgb frame = ColorToQColor(clWindowFrame).rgb();
        const QRgb fill = ColorToQColor(Application->HintColor()).rgb();
        // The frame is this many device pixels thick. It is probed inwards at mid-height of the
        // left side and along the diagonal from the bottom right corner: with a width of 2, at
        // (right - 1, bottom - 1) and (right - 2, bottom - 2).
        const int line = DeviceLineWidth(s);
        for (int k = 0; k < line; ++k) {
            QCOMPARE(picture.pixel(body.left + k, (body.top + body.bottom) / 2), frame);
            QCOMPARE(picture.pixel(body.right - 1 - k, body.bottom - 1 - k), frame);
        }
        // One device pixel of slack on each side, for glyph edges that reach just past their box.
        const QRect text = ToQRect(ToDevicePixels(layout.TextRect, s)).adjusted(-1, -1, 1, 1);
        int inked = 0;
        for (int y = body.top + line; y < body.bottom - line; ++y) {
            for (int x = body.left + line; x < body.right - line; ++x) {
                if (picture.pixel(x, y) == fill) continue;
                QVERIFY2(text.contains(x, y), qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
                ++inked;
            }
        }
        // Without this an empty balloon would pass, as the loop objects only to ink outside the
        // text's place.
        QVERIFY(inked > 0);
        Application->CancelHint();
    }

    // A native window keeps the surface it was made with.
    void aChangeOfCompositingBetweenShowingsChangesTheSurface() {
        // Three showings of the same window take it through both changes, from compositing to not
        // and back.
        for (const bool composites : {true, false, true}) {
            DesktopCompositesProc = composites ? &Composites : &DoesNotComposite;
            captures_ = 0;
            Window()->ActivateHint(QRect(), QStringLiteral("Changeante"));
            QCOMPARE(Window()->testAttribute(Qt::WA_TranslucentBackground), composites);
            QCOMPARE(Window()->windowHandle()->requestedFormat().hasAlpha(), composites);
            QCOMPARE(captures_, composites ? 0 : 1);
            const QImage picture = Window()->grab().toImage();
            // A corner the balloon does not cover: alpha 0 on a transparent surface, 255 where the
            // screen's pixels were painted in.
            QCOMPARE(qAlpha(picture.pixel(picture.width() - 1, 0)), composites ? 0 : 255);
            Application->CancelHint();
        }
    }

    void theBalloonIsShownOverTheWindowUnderTheCursor_data() {
        QTest::addColumn<bool>("overForm");
        QTest::newRow("over a form: that form") << true;
        QTest::newRow("over none: no window") << false;
    }
    void theBalloonIsShownOverTheWindowUnderTheCursor() {
        QFETCH(bool, overForm);
        QWidget form;
        form.setGeometry(50, 50, 300, 200);
        form.show();
        desktop_.window = overForm ? &form : nullptr;
        Window()->ActivateHint(QRect(), QStringLiteral("Au-dessus"));
        // The form has a window handle only because show() made its native window. Without that
        // the expected parent would be null in both rows.
        QCOMPARE(Window()->windowHandle()->transientParent(), overForm ? form.windowHandle() : nullptr);
        Application->CancelHint();
    }

    // Where the window system tells what popups keep within, the balloon
    // flips within that, its tip at the cursor, asking with its preferred
    // place over the window under the cursor.
    void whereTheWindowSystemTellsWhereAPopupFitsTheBalloonFlipsWithinThat() {
        QWidget form;
        form.setGeometry(50, 50, 300, 200);
        desktop_.window = &form;
        desktop_.placesPopups = true;
        // From the cursor at (300, 250) there are 49 rows left below within 300, too few, but 399
        // columns to the right within 700. So only the vertical side flips, from below right to
        // above right.
        desktop_.popupBounds = Rect{-32767, -32767, 700, 300};
        desktop_.cursor = {300, 250};
        hint_->SetPosition(bpBelowRight);
        Window()->ActivateHint(QRect(), QStringLiteral("Au bord"));
        QCOMPARE(desktop_.askedOwner, &form);
        QCOMPARE(desktop_.asked, MakeRect(301, 251, 301 + Window()->width(), 251 + Window()->height()));
        QCOMPARE(int(Window()->Corner()), int(bpAboveRight));
        // The tip, the shadow's depth inside the window's bottom edge, meets the cursor.
        QCOMPARE(Window()->pos(), QPoint(300, 250 + hint_->ShadowDepth() - Window()->height()));
        Application->CancelHint();
    }

    // There the program cannot tell where its windows lie on the screen.
    void whereTheWindowSystemTellsNothingTheBalloonKeepsItsSide() {
        desktop_.placesPopups = true;
        // On a screen of 640 by 480 this cursor makes the balloon flip both ways. Here no bounds
        // are told, so it stays below right, one pixel beyond the cursor.
        desktop_.cursor = {600, 450};
        hint_->SetPosition(bpBelowRight);
        Window()->ActivateHint(QRect(), QStringLiteral("Au bord"));
        QCOMPARE(int(Window()->Corner()), int(bpBelowRight));
        QCOMPARE(Window()->pos(), QPoint(601, 451));
        Application->CancelHint();
    }

    // What the paints keep stays while the hint is shown, and goes with it.
    void theBitmapsOfItsPaintsGoWhenHidden() {
        // Counted before the showing, so that the last check covers whatever the showing itself
        // made as well as the paints.
        const int bitmaps = TBitmap::LiveCount();
        Window()->ActivateHint(QRect(), QStringLiteral("Gardé"));
        Window()->grab();
        const int painted = TBitmap::LiveCount();
        QVERIFY(painted > bitmaps);
        // A second paint must use the bitmaps of the first again: the count stays the same.
        Window()->grab();
        QCOMPARE(TBitmap::LiveCount(), painted);
        Window()->hide();
        QCOMPARE(TBitmap::LiveCount(), bitmaps);
    }

    void aPaintWithoutMemoryShowsNothingAndLeavesNothing() {
        const int bitmaps = TBitmap::LiveCount();
        Window()->ActivateHint(QRect(), QStringLiteral("Sans mémoire"));
        // The exception must not come out of grab(), or the test would end there. The probe is
        // taken off straight after, so that later bitmaps can be made again.
        SetBitmapProbe([] { throw std::bad_alloc(); });
        Window()->grab();
        SetBitmapProbe(nullptr);
        Application->CancelHint();
        QCOMPARE(TBitmap::LiveCount(), bitmaps);
    }

    void manyShowingsAndHidingsLeaveNothingBehind() {
        // Hints are off while the counts are taken, so that the hint window and what it holds are
        // not part of them. The end of the test switches them off again to compare like with like.
        Application->SetShowHint(false);
        const int windows = QApplication::topLevelWidgets().size();
        const int bitmaps = TBitmap::LiveCount();
        const int regions = TRegion::LiveCount();
        const int fonts = TFontHandle::LiveCount();
        Application->SetShowHint(true);
        long settled = 0;
        for (int i = 0; i < 10000; ++i) {
            int k = i;
            // The settings are the digits of i in mixed base 3, 3, 2, 2, 4, so all 144
            // combinations come round every 144 showings. For i = 100 they are 1, 0, 1, 1 and 2.
            // The depth runs from 0 to 16 on its own; as 17 shares no factor with 144, each
            // combination meets each depth within 2,448 showings.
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
            // Read after the first 1,000 hints, when what is allocated once and kept is already
            // there. The 9,000 that follow may add less than 1,024 kB, about 0.11 kB each.
            if (i == 999) settled = ResidentKilobytes();
        }
        // Left undelivered, the window events alone add some 5 MB here.
        const long grown = ResidentKilobytes() - settled;
        if (kResidentSizeCounts)
            QVERIFY2(grown < 1024, qPrintable(QStringLiteral("%1 kB more after 9,000 hints").arg(grown)));
        Application->SetShowHint(false);
        // Objects given to deleteLater wait for the event loop, and processEvents does not delete
        // them. Delivered by hand here, or they would still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(TBitmap::LiveCount(), bitmaps);
        QCOMPARE(TRegion::LiveCount(), regions);
        QCOMPARE(TFontHandle::LiveCount(), fonts);
        Application->SetShowHint(true);
    }

private:
    // Drops a message by its beginning, whichever operation it names, and passes all others on, so
    // that real warnings still reach the log.
    static void DropHeadlessNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support"))) return;
        previousHandler_(type, context, message);
    }
    // Static because a message handler is a plain function with no object to find it in.
    static inline QtMessageHandler previousHandler_ = nullptr;

    // Looked up at each call, not kept: switching hints off and on replaces the window, and a
    // stored pointer would be left dangling. Null when there is no hint window or it is of another
    // class.
    TBalloonHintWindow* Window() const { return qobject_cast<TBalloonHintWindow*>(Application->HintWindow()); }

    // The window's caption measured in its canvas font, beside the cursor on
    // the screen under it.
    QSize MeasuredSize() const {
        // Reads the cursor from the field as it stands now, so it agrees with the window only
        // while desktop_.cursor is where it was at the showing.
        const TBalloonSize size =
            CalcBalloonSize(Window()->CanvasFont().ToQFont(), Window()->Caption(), desktop_.cursor.x,
                            desktop_.screen.left, desktop_.screen.Width(), hint_->ShadowDepth(),
                            hint_->Settings().MaxWidthPixels);
        return {size.Width, size.Height};
    }

    static bool Composites() { return true; }
    static bool DoesNotComposite() { return false; }

    // Declared before hint_ and so destroyed after it: the component never outlives the desktop it
    // is shown on.
    TFakeDesktop desktop_;
    std::unique_ptr<TBalloonHint> hint_;
};

TERNAVEL_APPLICATION_TEST_MAIN(TestBalloonHintWindow, StartBalloonUnits())

#include "balloonhintwindow_test.moc"
