/*
 * Puts real Qt windows on the screen and checks what Desktop() and MouseButtonDown() report about
 * them. Each slot builds its windows as locals, so they are gone before the next slot looks up a
 * point. Lookups wait until the windows are exposed.
 */
#include "balloon/desktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "balloon/mousebuttondown.h"
#include "platform/hintwindow.h"

// Qt's desktop, as the balloon asks it, under the offscreen platform.
class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void screenRectExcludesItsRightAndBottomEdges() {
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        const Rect r = Desktop().ScreenRectAt(MakePoint(g.x() + 10, 10));
        QCOMPARE(r.left, g.x());
        QCOMPARE(r.top, g.y());
        // One past the last column, unlike QRect::right(): a screen 800 wide at x = 0 gives 800
        // here, not 799.
        QCOMPARE(r.right, g.x() + g.width());
        QCOMPARE(r.bottom, g.y() + g.height());
    }

    void theWindowAtAPointIsTheProgramsTopLevelThereButNoHintWindow() {
        QWidget form;
        form.setGeometry(100, 100, 200, 150);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget hint(nullptr, Qt::ToolTip);
        // The object name marks this window as a hint, so a point inside it must yield no window.
        hint.setObjectName(QLatin1String(kHintWindowName));
        hint.setGeometry(400, 100, 100, 100);
        hint.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hint));
        QCOMPARE(Desktop().WindowAt({150, 150}), &form);
        QCOMPARE(Desktop().WindowAt({450, 150}), nullptr);
        QCOMPARE(Desktop().WindowAt({20, 20}), nullptr);
        // Covers the point (20, 20) but is never shown, so the lookup must still find nothing.
        QWidget hidden;
        hidden.setGeometry(10, 10, 50, 50);
        QCOMPARE(Desktop().WindowAt({20, 20}), nullptr);
    }

    // Where two windows of the program overlap, the one on top.
    void overlappingWindowsGiveTheOneOnTop() {
        QWidget form;
        form.setGeometry(100, 100, 200, 150);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget upper;
        upper.setGeometry(250, 150, 100, 100);
        upper.show();
        QVERIFY(QTest::qWaitForWindowExposed(&upper));
        // Qt is asked which window is on top, rather than assuming the one shown last. The check
        // after it rules out null, which would make the comparison meaningless.
        QWidget* onTop = QApplication::topLevelAt(QPoint(260, 160));
        QVERIFY(onTop == &form || onTop == &upper);
        QCOMPARE(Desktop().WindowAt({260, 160}), onTop);
        // Each of these two points lies in one window only: x = 320 is past the form's last
        // column, 299, and x = 150 is left of the upper window, which starts at 250.
        QCOMPARE(Desktop().WindowAt({320, 160}), &upper);
        QCOMPARE(Desktop().WindowAt({150, 120}), &form);
    }

    // The program places its own windows here: a popup keeps within the screen.
    void aPopupKeepsWithinTheScreenUnderTheCursor() {
        QWidget form;
        form.setGeometry(100, 100, 200, 150);
        form.show();
        const Point p{150, 150};
        // The expected value is wrapped in an optional because QCOMPARE needs both sides to be of
        // the same type.
        QCOMPARE(Desktop().PopupBounds(&form, p, {151, 151, 300, 200}), std::optional<Rect>(Desktop().ScreenRectAt(p)));
    }

    // Qt Test calls this first and then runs the test once for each row.
    void heldButtonIsDownUntilReleased_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void heldButtonIsDownUntilReleased() {
        QFETCH(Qt::MouseButton, button);
        QWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Also catches a button left held by the previous row.
        QVERIFY(!MouseButtonDown());
        QTest::mousePress(&window, button, {}, QPoint(50, 50));
        QVERIFY(MouseButtonDown());
        QTest::mouseRelease(&window, button, {}, QPoint(50, 50));
        QVERIFY(!MouseButtonDown());
    }
};

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in a source file.
QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
