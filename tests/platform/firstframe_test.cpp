// Work kept out of a window's first frame runs once, after that frame.
#include <QPainter>
#include <QtTest>

#include "platform/firstframe.h"

namespace {

// Counts its own paints so that the callback can tell how many frames came before it.
class TCountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        ++paints;
    }
};

}  // namespace

class TestFirstFrame : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstFrame() {
        TCountingWindow window;
        window.resize(40, 30);
        int runs = 0;
        // Starts at -1, which no paint count can equal.
        int paintsBeforeRun = -1;
        CallAfterFirstFrame(&window, [&] {
            ++runs;
            paintsBeforeRun = window.paints;
        });
        // The window is still hidden, so running the event loop must not set off the callback.
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The callback may come some time after the window is exposed, so this waits for it.
        QTRY_COMPARE(runs, 1);
        QCOMPARE(paintsBeforeRun, 1);

        // A second frame must not run it again.
        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(TestFirstFrame)
#include "firstframe_test.moc"
