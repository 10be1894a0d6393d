// The windows as assistive technology reads them, through Qt's accessibility
// interfaces: roles, names, and the events that tell of a new result.
#include <QAccessible>
#include <QRadioButton>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "app/about.h"
#include "app/dialogue.h"
#include "app/program.h"
#include "platform/application.h"
#include "platform/hintwindow.h"
#include "support/nohintleft.h"
#include "support/restmouse.h"

namespace {

// Runs Qt Test slots against the program's live windows and compares what QAccessible reports for
// them with the expected roles, names, states and descriptions. RunTernavel sets the program up
// and calls the test where its message loop would be, so Principale, AboutBox and Application are
// the real objects. The main window is shown and made active once, then each test starts with an
// empty, focused Ancien and ends with a check that no hint is left. The announcement test collects
// its events through a handler and two variables at namespace scope.
QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The description changes Qt reports for an object, as the bridge to the
// desktop's accessibility bus would receive them.
QObject* watched = nullptr;
// Kept outside the class because the update handler is a plain function without a test object;
// cleared before each data row, so a row sees its own events only.
QStringList descriptions;
// The description is read from the interface while the event is delivered, so the list holds the
// text as it stood at each change. Changes on objects other than watched are dropped.
void RecordDescriptionChange(QAccessibleEvent* event) {
    if (event->type() == QAccessible::DescriptionChanged && event->object() == watched)
        descriptions << event->accessibleInterface()->text(QAccessible::Description);
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Principale->show();
        Principale->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Principale));
        // Polls while events are processed, since AboutBox may still be null once the main window
        // is active; a later test queries its interface.
        QTRY_VERIFY(AboutBox);
    }

    void init() {
        // Two data rows insert the same number. Without clearing, the second would be added to the
        // text the first left behind.
        Principale->Ancien->clear();
        Principale->Ancien->setFocus();
    }

    void cleanup() { VerifyNoHintLeft(); }

    void originItemsAreRadioButtons() {
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* item = Accessible(Principale->OrigineGroup->Button(i));
            QCOMPARE(item->role(), QAccessible::RadioButton);
            // The state is a bit field; bool gives both sides of QCOMPARE the same type.
            QCOMPARE(bool(item->state().checked), i == Principale->OrigineGroup->ItemIndex());
        }
    }

    void boxesAreNamedByTheirLabels_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("Ancien") << "Ancien" << QStringLiteral("Ancien numéro :");
        QTest::newRow("Nouveau, disabled") << "Nouveau" << QStringLiteral("Nouveau numéro :");
    }
    void boxesAreNamedByTheirLabels() {
        QFETCH(QString, box);
        QFETCH(QString, name);
        QAccessibleInterface* edit = Accessible(Principale->findChild<QWidget*>(box));
        QCOMPARE(edit->role(), QAccessible::EditableText);
        QCOMPARE(edit->text(QAccessible::Name), name);
    }

    void formsAreAWindowAndADialog_data() {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("main window") << false << QAccessible::Window << "Ternavel";
        QTest::newRow("About box") << true << QAccessible::Dialog << "A propos";
    }
    void formsAreAWindowAndADialog() {
        QFETCH(bool, about);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface* form = Accessible(about ? static_cast<QWidget*>(AboutBox) : Principale);
        QCOMPARE(form->role(), role);
        QCOMPARE(form->text(QAccessible::Name), name);
    }

    // Nouveau is disabled, so the result reaches the box being typed into.
    void aNewResultIsAnnouncedOnTheFocusedBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("listeningLater");  // assistive technology starts after the result shows
        QTest::addColumn<QString>("announced");
        // The zone table gives key 45 the prefix 05 in Province but 01 in Ile-de-France, so this
        // expected text goes with Province as the origin.
        const QString number = QStringLiteral("Nouveau numéro : 05 45 67 89 01");
        QTest::newRow("a number") << "45 67 89 01" << false << number;
        QTest::newRow("the message")
            << "99" << false << QStringLiteral("Nouveau numéro : Le numéro n'est pas reconnu !");
        QTest::newRow("a number shown before anyone listened") << "45 67 89 01" << true << number;
    }
    void aNewResultIsAnnouncedOnTheFocusedBox() {
        QFETCH(QString, typed);
        QFETCH(bool, listeningLater);
        QFETCH(QString, announced);
        // Qt delivers no updates while accessibility is inactive, so this stops with a clear
        // reason instead of an empty list further down.
        QVERIFY2(QAccessible::isActive(), "no accessibility bus");
        QPlatformAccessibility* bridge = QGuiApplicationPrivate::platformIntegration()->accessibility();

        QAccessible::installUpdateHandler(&RecordDescriptionChange);
        watched = Principale->Ancien;
        descriptions.clear();
        // Switched off before the text goes in and on again after it, so the result appears
        // unheard and the announcement has to come from the activation itself.
        if (listeningLater) bridge->setActive(false);
        Principale->Ancien->insert(typed);
        if (listeningLater) bridge->setActive(true);
        // Removed before the comparisons, because a failing QCOMPARE leaves the function at once
        // and the handler would stay installed for later tests.
        QAccessible::installUpdateHandler(nullptr);

        // Comparing the whole list demands exactly one announcement: a repeated or intermediate
        // one fails as a missing one does.
        QCOMPARE(descriptions, QStringList{announced});
        QAccessibleTextInterface* result = Accessible(Principale->Nouveau)->textInterface();
        QCOMPARE(result->text(0, result->characterCount()), Principale->Nouveau->text());
    }

    void aBalloonIsAToolTipNamedByItsText() {
        RestMouseOver(Principale->Apropos);
        THintWindow* window = Application->HintWindow();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QAccessibleInterface* balloon = Accessible(window);
        QCOMPARE(balloon->role(), QAccessible::ToolTip);
        QCOMPARE(balloon->text(QAccessible::Name), QStringLiteral("Informations sur le programme et l'auteur !"));
        // Moving onto another control takes the balloon down, and waiting for that keeps the check
        // in cleanup from meeting it.
        QTest::mouseMove(Principale->Label2, Principale->Label2->rect().center());
        QTRY_VERIFY(!window->isVisible());
    }
};

// The program as main starts it, this test in place of its message loop.
int main(int argc, char** argv) {
    // The test object is created inside the callback, hence after the program's own setup; the
    // callback's result is the number of failures qExec counts.
    return RunTernavel(argc, argv, [&] {
        TestAccessibility test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "accessibility_test.moc"
