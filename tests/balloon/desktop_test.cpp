#include "balloon/desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "balloon/mousebuttondown.h"

// Qt's desktop, as the balloon asks it, under the offscreen platform.
class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void screenRectExcludesItsRightAndBottomEdges() {
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        const Rect r = Desktop().ScreenRectAt(MakePoint(g.x() + 10, 10));
        QCOMPARE(r.left, g.x());
        QCOMPARE(r.top, g.y());
        QCOMPARE(r.right, g.x() + g.width());
        QCOMPARE(r.bottom, g.y() + g.height());
    }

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
        QVERIFY(!MouseButtonDown());
        QTest::mousePress(&window, button, {}, QPoint(50, 50));
        QVERIFY(MouseButtonDown());
        QTest::mouseRelease(&window, button, {}, QPoint(50, 50));
        QVERIFY(!MouseButtonDown());
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
