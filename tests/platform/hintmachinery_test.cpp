/*
 * Drives the hints of the one Application object with simulated mouse and key events, and measures
 * hint windows built on their own. The tests share Application, so the one that changes its colour
 * and switches hints off puts both back, and init and cleanup check that no hint is left between
 * tests. A spy filters the application's events throughout: it shows that Qt's own tooltip stays
 * away, and tells when a hint was due, which the test of a hint switched off relies on.
 */
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <memory>

#include "platform/controlhint.h"
#include "platform/hintwindow.h"
#include "support/applicationtestmain.h"
#include "support/nowindowshown.h"
#include "support/restmouse.h"

namespace {

// A window with two hinted edit boxes, active so that Qt delivers hint events.
struct HintedForm {
    HintedForm() {
        auto* layout = new QVBoxLayout(&form);
        for (QLineEdit* edit : {&first, &second}) {
            layout->addWidget(edit);
            SetControlShowHint(edit, true);
        }
        SetControlHint(&first, QStringLiteral("Premier"));
        SetControlHint(&second, QStringLiteral("Second"));
        form.show();
        form.activateWindow();
    }
    // Declared before the boxes, so it is destroyed after them. Each box then takes itself out of
    // the form first; the other way round the form would delete children that were not made with
    // new.
    QWidget form;
    QLineEdit first{&form};
    QLineEdit second{&form};
};


// Remembers whether Qt's own tooltip window was ever shown, and the last
// control a tooltip was due for.
class QtToolTipSpy : public QObject {
public:
    QtToolTipSpy() { qApp->installEventFilter(this); }
    bool Seen() const { return seen_ || QToolTip::isVisible(); }
    QObject* LastDue() const { return lastDue_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // QTipLabel is private to Qt, so it can only be recognised by name. The flag is never
        // reset and so covers a tooltip that has already gone again.
        if (event->type() == QEvent::Show && watched->inherits("QTipLabel")) seen_ = true;
        if (event->type() == QEvent::ToolTip) lastDue_ = watched;
        // The spy only looks on; true would keep the event from its receiver.
        return false;
    }

private:
    bool seen_ = false;
    // Becomes null when the control is destroyed, since the spy outlives each test's form.
    QPointer<QObject> lastDue_;
};

enum class TDismissal { MouseLeaves, KeyPressed, Click };

}  // namespace

Q_DECLARE_METATYPE(TDismissal)

class TestHintMachinery : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(!Application->HintWindow()->isVisible()); }
    void cleanup() {
        // Comes before the check for shown windows, as a test may end with its hint still up.
        Application->CancelHint();
        QVERIFY(!qtToolTip_.Seen());
        VerifyNoWindowShown();
    }

    void hintsStartOnWithThePaleYellowStandardWindow() {
        QVERIFY(Application->ShowHint());
        QCOMPARE(Application->HintColor(), 0x0080FFFF);
        QCOMPARE(Application->HintWindow()->metaObject(), &THintWindow::staticMetaObject);
        QCOMPARE(Application->HintWindow()->Color(), 0x0080FFFF);
        QCOMPARE(Application->HintWindow()->objectName(), QLatin1String(kHintWindowName));
    }

    void switchingShowHintFreesAndRemakesTheWindowWithHintColor() {
        // The pointer turns null only on deletion, so the check below tells a freed window from a
        // hidden one.
        QPointer<THintWindow> old = Application->HintWindow();
        Application->SetShowHint(false);
        QVERIFY(old.isNull());
        QVERIFY(!Application->HintWindow());
        // Set while there is no window, so the new one has to take the colour when it is made.
        Application->SetHintColor(clAqua);
        Application->SetShowHint(true);
        QVERIFY(Application->HintWindow());
        QCOMPARE(Application->HintWindow()->Color(), clAqua);
        Application->SetHintColor(0x0080FFFF);
    }

    void carriageReturnsBreakLinesAndTheWindowFitsItsText() {
        THintWindow window(nullptr);
        QCOMPARE(HintDisplayText(QStringLiteral("un\rdeux\r\ntrois")), QStringLiteral("un\ndeux\ntrois"));
        window.SetCaption(QStringLiteral("un"));
        const QSize oneLine = window.size();
        window.SetCaption(QStringLiteral("un\rdeux"));
        QVERIFY(window.height() > oneLine.height());
        const QFontMetrics metrics(window.CanvasFont().ToQFont());
        const QRect text = metrics.boundingRect(QRect(0, 0, 10000, 0), Qt::AlignLeft, QStringLiteral("un\ndeux"));
        // The window is the text's bounding box plus 6 in width and 4 in height, with the carriage
        // return measured as a line break.
        QCOMPARE(window.size(), text.size() + QSize(6, 4));
    }

    // Measured again for another text or font, never from an earlier measure.
    void theRectangleFollowsTheTextAndTheFont() {
        THintWindow window(nullptr);
        const QString text = QStringLiteral("Sortir du programme.");
        const QRect small = window.CalcHintRect(text);
        QCOMPARE(window.CalcHintRect(text), small);
        QVERIFY(window.CalcHintRect(text + QStringLiteral(" Aurevoir !")).width() > small.width());
        window.CanvasFont().SetHeight(-3 * QFontMetrics(window.CanvasFont().ToQFont()).height());
        // The same text as before, so a measure remembered by text alone would give `small` again.
        const QRect large = window.CalcHintRect(text);
        QVERIFY(large.width() > small.width() && large.height() > small.height());
        window.CanvasFont().SetStyle(fsBold);
        QVERIFY(window.CalcHintRect(text).width() > large.width());
    }

    void restingTheMouseShowsTheControlsHint_data() {
        QTest::addColumn<bool>("showHint");
        QTest::newRow("hint on") << true;
        QTest::newRow("hint off") << false;
    }
    void restingTheMouseShowsTheControlsHint() {
        QFETCH(bool, showHint);
        HintedForm hinted;
        QVERIFY(QTest::qWaitForWindowActive(&hinted.form));
        SetControlShowHint(&hinted.first, showHint);
        RestMouseOver(&hinted.first);
        THintWindow* window = Application->HintWindow();
        if (showHint) {
            QTRY_VERIFY(window->isVisible());
            QCOMPARE(window->Caption(), QStringLiteral("Premier"));
            QVERIFY(!window->isActiveWindow());
        } else {
            // Waits until Qt has sent the control its tooltip event; checking at once would pass
            // before any hint was due.
            QTRY_COMPARE(qtToolTip_.LastDue(), &hinted.first);
            QVERIFY(!window->isVisible());
        }
    }

    void theHintGoesAway_data() {
        QTest::addColumn<TDismissal>("dismissal");
        QTest::newRow("mouse leaves the control") << TDismissal::MouseLeaves;
        QTest::newRow("key pressed") << TDismissal::KeyPressed;
        QTest::newRow("click") << TDismissal::Click;
    }
    void theHintGoesAway() {
        QFETCH(TDismissal, dismissal);
        HintedForm hinted;
        QVERIFY(QTest::qWaitForWindowActive(&hinted.form));
        RestMouseOver(&hinted.first);
        THintWindow* window = Application->HintWindow();
        // The hint has to be up first, or the check at the end would pass without any dismissal.
        QTRY_VERIFY(window->isVisible());
        switch (dismissal) {
        case TDismissal::MouseLeaves: QTest::mouseMove(&hinted.second, hinted.second.rect().center()); break;
        case TDismissal::KeyPressed: QTest::keyClick(&hinted.first, Qt::Key_A); break;
        case TDismissal::Click: QTest::mouseClick(&hinted.first, Qt::LeftButton); break;
        }
        QTRY_VERIFY(!window->isVisible());
    }

private:
    QtToolTipSpy qtToolTip_;
};

TERNAVEL_APPLICATION_TEST_MAIN(TestHintMachinery)
#include "hintmachinery_test.moc"
