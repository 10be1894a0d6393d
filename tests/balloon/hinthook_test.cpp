#include "balloon/hinthook.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include "platform/application.h"
#include "platform/hintwindow.h"
#include "support/nohintleft.h"
#include "support/nowindowshown.h"

namespace {

// Stands in for the balloon window: the application's hint window, whose
// hide handler removes the hook as the balloon's does.
class TStandInBalloon : public THintWindow {
    Q_OBJECT

public:
    // Has to be invokable, because the class is handed over as a meta-object and Qt can construct
    // from one only through an invokable constructor.
    Q_INVOKABLE explicit TStandInBalloon(QObject* owner) : THintWindow(owner) {}

protected:
    void hideEvent(QHideEvent* event) override {
        THintWindow::hideEvent(event);
        // Any way of hiding the window ends here, so the hook goes whether a press, a repaint or
        // the program hid it.
        RemoveHintHook();
    }
};

// Lies wholly over the 400 by 300 main window, so the panel is beneath every part of it.
const QRect kBalloon(200, 150, 120, 60);

}  // namespace

class HintHookTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pressInAnyWindowHides_data();
    void pressInAnyWindowHides();
    void secondPhysicalMoveHides();
    void repaintBeneathHides_data();
    void repaintBeneathHides();
    void caretBlinkBeneathDoesNotHide();
    void installingAgainRemovesTheEarlierHook();
    void destroyingTheHookedWindowRemovesTheHook();
    void manyCyclesLeaveNothingInstalled();

private:
    QWidget* Balloon() const { return Application->HintWindow(); }
    void ShowBalloon();
    void VerifyHidden() const;

    QWidget* main_ = nullptr;
    QWidget* panel_ = nullptr;  // a child of main_
    QWidget* leaf_ = nullptr;   // a child of panel_, ignoring its mouse events
};

void HintHookTest::init() {
    main_ = new QWidget;
    main_->setGeometry(0, 0, 400, 300);
    panel_ = new QWidget(main_);
    panel_->setGeometry(0, 0, 400, 300);
    leaf_ = new QWidget(panel_);
    leaf_->setGeometry(10, 10, 100, 100);
    // Without tracking, Qt gives a widget mouse moves only while a button is held.
    panel_->setMouseTracking(true);
    leaf_->setMouseTracking(true);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
    ShowBalloon();
}

void HintHookTest::cleanup() {
    // Hiding comes first, so the hook is gone before the windows it watches are destroyed.
    Balloon()->hide();
    delete main_;
    VerifyNoHintLeft();
    VerifyNoWindowShown();
}

void HintHookTest::ShowBalloon() {
    Balloon()->setGeometry(kBalloon);
    Balloon()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Balloon()));
    // Installed only once the balloon is exposed, so waiting for it to appear happens without the
    // new hook.
    InstallHintHook(Balloon());
    QVERIFY(HookHandle);
    QCOMPARE(HintWindowHandle, Balloon());
}

void HintHookTest::VerifyHidden() const {
    QVERIFY(!Balloon()->isVisible());
    QVERIFY(!HookHandle);
    QVERIFY(!HintWindowHandle);
}

// The route of a press: straight to a widget, through the native window and on to the widget under
// it, or to the window's frame.
enum class PressWay { Widget, Window, NonClient };

void HintHookTest::pressInAnyWindowHides_data() {
    QTest::addColumn<PressWay>("way");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("onBalloon");
    QTest::newRow("left on a control") << PressWay::Widget << Qt::LeftButton << false;
    QTest::newRow("right on a control") << PressWay::Widget << Qt::RightButton << false;
    QTest::newRow("middle on a control") << PressWay::Widget << Qt::MiddleButton << false;
    QTest::newRow("left through the window") << PressWay::Window << Qt::LeftButton << false;
    QTest::newRow("left on the balloon itself") << PressWay::Window << Qt::LeftButton << true;
    QTest::newRow("left on a title bar") << PressWay::NonClient << Qt::LeftButton << false;
    QTest::newRow("right on a border") << PressWay::NonClient << Qt::RightButton << false;
}

void HintHookTest::pressInAnyWindowHides() {
    QFETCH(PressWay, way);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, onBalloon);
    QWidget* target = onBalloon ? Balloon() : leaf_;
    const QPoint at(5, 5);
    switch (way) {
        case PressWay::Widget: QTest::mousePress(target, button, {}, at); break;
        case PressWay::Window:
            // The window needs the point in its own coordinates: (5, 5) in the leaf, which sits at
            // (10, 10), becomes (15, 15).
            QTest::mousePress(target->window()->windowHandle(), button, {}, target->mapTo(target->window(), at));
            break;
        case PressWay::NonClient: {
            // Negative coordinates put the press outside the client area, where a title bar or
            // border would be. The event is built by hand and sent to the window handle.
            QMouseEvent press(QEvent::NonClientAreaMouseButtonPress, QPointF(-2, -10),
                              main_->mapToGlobal(QPointF(-2, -10)), button, button, {});
            QCoreApplication::sendEvent(main_->windowHandle(), &press);
            break;
        }
    }
    VerifyHidden();
}

// One physical move reaches the filter from the window, the control and its
// parent; only the second physical move hides the balloon. A move the program
// sends itself is not the user's.
void HintHookTest::secondPhysicalMoveHides() {
    QMouseEvent sent(QEvent::MouseMove, QPointF(30, 30), leaf_->mapToGlobal(QPointF(30, 30)), Qt::NoButton,
                     Qt::NoButton, {});
    QCoreApplication::sendEvent(leaf_, &sent);
    // An event from sendEvent is not spontaneous, so it must not count even as the first move.
    QVERIFY(!MouseMoveSeen);
    QWindow* window = main_->windowHandle();
    QTest::mouseMove(window, QPoint(20, 20));
    QVERIFY(MouseMoveSeen);
    QVERIFY(Balloon()->isVisible());
    // A single pixel is enough for the second move.
    QTest::mouseMove(window, QPoint(21, 20));
    VerifyHidden();
}

enum class Painted { Control, Balloon, BalloonChild };

void HintHookTest::repaintBeneathHides_data() {
    QTest::addColumn<Painted>("painted");
    QTest::addColumn<QRect>("area");  // relative to the balloon's top-left corner
    QTest::addColumn<bool>("hides");
    QTest::newRow("overlapping the balloon") << Painted::Control << QRect(-50, -50, 60, 60) << true;
    // The balloon covers columns 0 to 119 and rows 0 to 59, so this area shares just the pixel
    // (119, 59) with it.
    QTest::newRow("one pixel inside its corner") << Painted::Control << QRect(119, 59, 10, 10) << true;
    // Covers columns -100 to -1 and so touches the balloon without overlapping it; the next row
    // does the same below, starting at row 60.
    QTest::newRow("ending at its left edge") << Painted::Control << QRect(-100, 0, 100, 60) << false;
    QTest::newRow("starting below its bottom") << Painted::Control << QRect(0, 60, 120, 30) << false;
    QTest::newRow("elsewhere") << Painted::Control << QRect(-200, -150, 50, 50) << false;
    QTest::newRow("the balloon itself") << Painted::Balloon << QRect(0, 0, 120, 60) << false;
    QTest::newRow("a child of the balloon") << Painted::BalloonChild << QRect(10, 10, 20, 20) << false;
}

void HintHookTest::repaintBeneathHides() {
    QFETCH(Painted, painted);
    QFETCH(QRect, area);
    QFETCH(bool, hides);
    QWidget child(Balloon());
    child.setGeometry(10, 10, 20, 20);
    child.show();
    QWidget* target = painted == Painted::Control ? panel_ : painted == Painted::Balloon ? Balloon() : &child;
    // Carries the area from the balloon's coordinates through global ones to the target's: (119,
    // 59) becomes (319, 209) on the screen. repaint paints at once, so the result can be checked
    // without waiting.
    target->repaint(QRect(target->mapFromGlobal(Balloon()->mapToGlobal(area.topLeft())), area.size()));
    if (hides) {
        VerifyHidden();
    } else {
        QVERIFY(Balloon()->isVisible());
        QCOMPARE(HintWindowHandle, Balloon());
    }
}

void HintHookTest::caretBlinkBeneathDoesNotHide() {
    QLineEdit edit(panel_);
    edit.setText(QStringLiteral("45 67 89 01"));
    // Starts 60 pixels left of the balloon and reaches under it, so that the caret after the text
    // lies beneath the balloon.
    edit.setGeometry(QRect(panel_->mapFromGlobal(Balloon()->mapToGlobal(QPoint(-60, 10))), QSize(200, 30)));
    edit.show();
    edit.setFocus();
    QTRY_VERIFY(edit.hasFocus());
    QCoreApplication::processEvents();  // the edit's own first paint hides the balloon
    ShowBalloon();
    const QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Guards the test itself: with the caret beside the balloon, the repaints below would prove
    // nothing.
    QVERIFY(QRect(edit.mapToGlobal(caret.topLeft()), caret.size())
                .intersects(QRect(Balloon()->mapToGlobal(QPoint(0, 0)), Balloon()->size())));
    edit.repaint(caret);
    // The parent repainting the same small area is part of a blink too and must not hide the
    // balloon either.
    panel_->repaint(QRect(panel_->mapFromGlobal(edit.mapToGlobal(caret.topLeft())), caret.size()));
    QVERIFY(Balloon()->isVisible());
    // A repaint of the whole edit does hide it, which shows the hook was still watching.
    edit.repaint();
    VerifyHidden();
}

void HintHookTest::installingAgainRemovesTheEarlierHook() {
    const QPointer<QObject> first = HookHandle;
    InstallHintHook(Balloon());
    // The QPointer turns null when its object is destroyed, so the earlier hook is deleted during
    // the call and not later.
    QVERIFY(first.isNull());
    QVERIFY(HookHandle);
    QTest::mousePress(leaf_, Qt::LeftButton);
    VerifyHidden();
}

void HintHookTest::destroyingTheHookedWindowRemovesTheHook() {
    auto* other = new QWidget;
    other->setGeometry(kBalloon);
    other->show();
    // Takes the hook over from the balloon that init showed, so destroying this window has to
    // clear it.
    InstallHintHook(other);
    const QPointer<QObject> hook = HookHandle;
    delete other;
    QVERIFY(hook.isNull());
    QVERIFY(!HookHandle);
    QVERIFY(!HintWindowHandle);
    panel_->repaint();  // would reach the freed window through a stale hook
}

void HintHookTest::manyCyclesLeaveNothingInstalled() {
    QList<QPointer<QObject>> hooks;
    for (int i = 0; i < 500; ++i) {
        // After a press the balloon is hidden and is shown anew; after a turn that left it
        // visible, the hook is installed over the existing one.
        if (!Balloon()->isVisible()) ShowBalloon();
        else InstallHintHook(Balloon());
        hooks.append(HookHandle);
        switch (i % 3) {
            case 0: QTest::mousePress(leaf_, Qt::LeftButton); break;
            case 1: Application->CancelHint(); break;
            case 2: break;  // installed again over this one
        }
    }
    // Ends whatever the last turn left on screen before the hooks are counted out.
    Balloon()->hide();
    QVERIFY(!HookHandle);
    // Each of the 500 hooks must have been destroyed, not just the last one.
    for (const QPointer<QObject>& hook : hooks) QVERIFY(hook.isNull());
}

int main(int argc, char** argv) {
    HintWindowClass = &TStandInBalloon::staticMetaObject;
    TApplication application(argc, argv);
    application.SetShowHint(true);
    HintHookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hinthook_test.moc"
