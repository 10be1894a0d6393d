// The windows as assistive technology reads them, through Qt's accessibility
// interfaces: roles, names, states and descriptions.
#include <QAccessible>
#include <QRadioButton>
#include <QtTest>

#include "app/about.h"
#include "app/dialogue.h"
#include "app/program.h"
#include "platform/application.h"
#include "platform/hintwindow.h"
#include "support/nohintleft.h"
#include "support/restmouse.h"

namespace {

// Qt owns the interface it returns, so no test deletes it. The result is null for an object
// without one, and most tests use it unchecked.
QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

}  // namespace

// The slots share the program's own global forms, which exist once RunTernavel has started it. Qt
// Test runs a slot once for each row of the function of the same name ending in _data, with init
// before and cleanup after every row.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Principale->show();
        Principale->activateWindow();
        // Activation is granted by the window system some time after it is asked for, and the
        // focus set in init counts only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(Principale));
        // Later tests dereference AboutBox, so the run waits here until it exists.
        QTRY_VERIFY(AboutBox);
    }

    // Only the typed number and the focus are reset. The chosen origin carries over from one test
    // to the next.
    void init() {
        Principale->Ancien->clear();
        Principale->Ancien->setFocus();
    }

    void cleanup() { VerifyNoHintLeft(); }

    void originItemsAreRadioButtons() {
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* item = Accessible(Principale->OrigineGroup->Button(i));
            QCOMPARE(item->role(), QAccessible::RadioButton);
            // Compared with the group's own index, as an earlier test may have changed the choice:
            // with index 1, button 0 must be unchecked and button 1 checked. The state is a
            // one-bit field, made a bool so that both sides have the same type.
            QCOMPARE(bool(item->state().checked), i == Principale->OrigineGroup->ItemIndex());
        }
    }

    void boxesAreNamedByTheirLabels_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("Ancien") << "Ancien" << QStringLiteral("Ancien numéro :");
        QTest::newRow("Nouveau") << "Nouveau" << QStringLiteral("Nouveau numéro :");
    }
    void boxesAreNamedByTheirLabels() {
        QFETCH(QString, box);
        QFETCH(QString, name);
        // The column holds object names, by which findChild looks the box up.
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
        // The cast gives both arms of the conditional a common type, QWidget*.
        QAccessibleInterface* form = Accessible(about ? static_cast<QWidget*>(AboutBox) : Principale);
        QCOMPARE(form->role(), role);
        QCOMPARE(form->text(QAccessible::Name), name);
    }

    // A screen reader's user reaches the result with Tab, and cannot type
    // into it.
    void nouveauIsAFocusableReadOnlyBox() {
        const QAccessible::State state = Accessible(Principale->Nouveau)->state();
        QVERIFY(state.focusable);
        QVERIFY(state.readOnly);
        // A disabled widget takes no focus, so Tab would pass it by: the box has to be read-only
        // instead.
        QVERIFY(!state.disabled);
    }

    // The result is announced on its own (atspi_e2e listens on the bus).
    void theHintsStayTheDescriptionsAsTheResultChanges_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("description");
        QTest::newRow("Ancien") << "Ancien"
                                << "Entrez l'ancien numéro, le nouveau sera affiché directement dans la zone en "
                                   "dessous.\nLe programme ne tient compte que des chiffres.";
        QTest::newRow("Nouveau") << "Nouveau" << "Nouveau numéro à composer à partir du 18 octobre 1996";
        QTest::newRow("OrigineGroup")
            << "OrigineGroup" << "Si votre numéro a 8 chiffres,\nchoisissez la localisation de ce numéro.";
        QTest::newRow("Fermer") << "Fermer" << "Sortir du programme.\nAurevoir !";
    }
    void theHintsStayTheDescriptionsAsTheResultChanges() {
        QFETCH(QString, control);
        QFETCH(QString, description);
        Principale->Ancien->insert(QStringLiteral("45 67 89 01"));
        // Clicking both buttons changes the origin at least once whichever was chosen before: from
        // 0 the second click changes it, from 1 both do.
        QTest::mouseClick(Principale->OrigineGroup->Button(0), Qt::LeftButton);
        QTest::mouseClick(Principale->OrigineGroup->Button(1), Qt::LeftButton);
        // Queued events are delivered first, so that a description overwritten late would still be
        // caught.
        QCoreApplication::processEvents();
        QCOMPARE(Accessible(Principale->findChild<QWidget*>(control))->text(QAccessible::Description), description);
    }

    void theGroupIsNamedWithoutTheSpacesOfItsCaption() {
        // The raw caption is checked first: it holds the spaces and the mnemonic's ampersand that
        // the accessible name must lack.
        QCOMPARE(Principale->OrigineGroup->title(), QStringLiteral(" &Origine "));
        QCOMPARE(Accessible(Principale->OrigineGroup)->text(QAccessible::Name), QStringLiteral("Origine"));
    }

    void theAboutBoxIsModalWhileShownModally() {
        // Static, so that the lambda can write to it without a capture.
        static bool modalWhileShown = false;
        // The hook reads the state while the box is up, then closes it so that the test can go on.
        SetModalHook([](TForm& form) {
            modalWhileShown = Accessible(&form)->state().modal;
            form.close();
        });
        QVERIFY(!Accessible(AboutBox)->state().modal);
        AboutBox->ShowModal();
        // Removed before the checks: a failing QVERIFY returns at once and would leave the hook in
        // place for later tests.
        SetModalHook(nullptr);
        QVERIFY(modalWhileShown);
        QVERIFY(!Accessible(AboutBox)->state().modal);
    }

    void aBalloonIsAToolTipNamedByItsText() {
        RestMouseOver(Principale->Apropos);
        THintWindow* window = Application->HintWindow();
        QVERIFY(window);
        // The balloon may take a moment to show, so its visibility is polled.
        QTRY_VERIFY(window->isVisible());
        QAccessibleInterface* balloon = Accessible(window);
        QCOMPARE(balloon->role(), QAccessible::ToolTip);
        QCOMPARE(balloon->text(QAccessible::Name), QStringLiteral("Informations sur le programme et l'auteur !"));
        // Moving to the label takes the mouse off the button. Waiting for the balloon to go keeps
        // it from being found by the check in cleanup.
        QTest::mouseMove(Principale->Label2, Principale->Label2->rect().center());
        QTRY_VERIFY(!window->isVisible());
    }
};

// The program as main starts it, this test in place of its message loop.
int main(int argc, char** argv) {
    // The test object is made inside the callback, when the program has been set up, and the
    // callback hands back the result of qExec.
    return RunTernavel(argc, argv, [&] {
        TestAccessibility test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "accessibility_test.moc"
