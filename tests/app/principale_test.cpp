// The main window and the About box, driven as a user would.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRadioButton>
#include <QToolTip>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include "app/about.h"
#include "app/dialogue.h"
#include "app/filechooser.h"
#include "app/program.h"
#include "balloon/balloonhint.h"
#include "balloon/balloonhintwindow.h"
#include "balloon/syshint.h"
#include "platform/application.h"
#include "platform/contrast.h"
#include "platform/controlhint.h"
#include "platform/formwriter.h"
#include "platform/hintwindow.h"
#include "support/nohintleft.h"
#include "support/restmouse.h"
#include "support/visibletext.h"
#include "support/writtenproperties.h"

using namespace BalloonTypes;

namespace {

// This is what the digits 45 67 89 01 become while Origin is 1: the eight old digits, with 05 put
// in front. With Origin 0 the same input gives kIleDeFranceNumber, which starts with 01, so the
// pair tells which item a conversion used.
const QString kProvinceNumber = QStringLiteral("05 45 67 89 01");
const QString kIleDeFranceNumber = QStringLiteral("01 45 67 89 01");
const QString kUnrecognised = QStringLiteral("Le numéro n'est pas reconnu !");

// A snapshot the modal hook takes while a box is open. A test can only look once its click has
// returned, and by then the box is closed, so anything that holds only during the visit (modality,
// focus, transient parent) has to be copied here first.
struct TModalVisit {
    TForm* form = nullptr;
    bool modal = false;
    QPoint position;
    QWidget* focus = nullptr;
    QWindow* owner = nullptr;
};
// Shared between the hooks and the tests that install them. Tests whose hook fills in only the
// form reset it first, so a pointer left by an earlier test cannot satisfy their comparison; a
// null form then means the hook did not run.
TModalVisit visit;
// Where VisitAndPressEnter puts the box. A null point means "leave it where it is", and QPoint(0,
// 0) counts as null, so the screen's origin cannot be asked for. The value lasts from one visit to
// the next until a test changes it.
QPoint moveTo;
// How often a file was asked for, to open.
int asked = 0;

// Notes what the open box looks like, optionally moves it, then presses Enter.
void VisitAndPressEnter(TForm& form) {
    // Taken before the move below, so position is where the box opened and not where it was sent.
    // The form must already be shown, as windowHandle() is dereferenced.
    visit = {&form, QApplication::activeModalWidget() == &form, form.pos(), form.focusWidget(),
             form.windowHandle()->transientParent()};
    if (!moveTo.isNull()) form.move(moveTo);
    QTest::keyClick(&form, Qt::Key_Return);
}

// The ways a row changes Ancien's text. Typing and Pasting also serve the test of the 23-character
// limit.
enum class TEditing { Typing, DeletingAll, Pasting, Undoing, Cutting };

// The text a box shows at each paint it receives.
class TPaintWatch : public QObject {
public:
    // The box is only watched, not owned, and must outlive the watch. Qt drops the filter by
    // itself when this object is destroyed, so a watch on the stack needs no removal.
    explicit TPaintWatch(QLineEdit* box) : box_(box) { box->installEventFilter(this); }
    QStringList painted;

protected:
    // A filter sees the event before the box does, so the text noted is the one about to be drawn.
    // Returning false lets the paint go on; true would swallow it and leave the box undrawn.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted << box_->text();
        return false;
    }

private:
    QLineEdit* box_;
};

// The contrast of the darkest pixel of a box's inside with its background,
// taken at the inside's right end, where the text does not reach.
double InkContrast(QWidget* box) {
    const QImage shot = box->grab().toImage();
    // The two-pixel inset keeps the frame out of the scan, since a dark border would otherwise be
    // taken for ink.
    const QRect inside = box->contentsRect().adjusted(2, 2, -2, -2);
    const QColor background = shot.pixelColor(inside.right(), inside.center().y());
    QColor ink = background;
    // Ink starts out as the background and is replaced only by a darker pixel, so the scan suits
    // dark text on a lighter ground. With nothing darker in the box, the background is compared
    // with itself, the lowest contrast there is.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(shot.pixel(x, y)) < qGray(ink.rgb())) ink = shot.pixelColor(x, y);
    return ContrastRatio(ink, background);
}

// Mouse clicks and arrow keys reach a radio button by different paths in Qt, so the origin test
// runs once for each.
enum class TChoosing { ByMouse, ByArrowKeys };

// What a context menu offered (each item's text, and whether it was enabled)
// when the window got a right click at `at`; the item `choose` (counted from
// the end when negative) is chosen when it is enabled, and the menu closed
// otherwise.
QStringList RightClickMenu(QWidget* window, const QPoint& at, int choose) {
    QStringList offered;
    // Queued before the click because a menu may run its own event loop inside it, in which case
    // the click does not return until the menu has closed. The timer then fires within that loop;
    // for a menu that does not wait, it fires in the wait further down.
    QTimer::singleShot(0, [&offered, choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions())
            offered << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        const QList<QAction*> actions = menu->actions();
        // A negative index counts from the end: with ten actions, -2 picks number 8, the last but
        // one. An index out of range gives a null pointer from value(), and the menu is then just
        // closed.
        QAction* chosen = actions.value(choose < 0 ? actions.size() + choose : choose);
        if (chosen && chosen->isEnabled())
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            menu->close();
    });
    // Sent to the native window and not to a widget, so that Qt itself finds the child under the
    // point and turns the click into a context menu request, as for a real mouse.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    // An edit box's menu pops up without waiting, and goes once closed.
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); })) offered << QStringLiteral("(still open)");
    // A closed menu may delete itself through deleteLater(), which would leave it alive until some
    // later event loop. Flushing those deletions here keeps the old menu out of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The offscreen platform gives the activation back to no window.
    window->activateWindow();
    return offered;
}

}  // namespace

// Needed for addColumn and QFETCH to carry the enums in a table. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TEditing)
Q_DECLARE_METATYPE(TChoosing)

class TestPrincipale : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test. The window must be active from the start, since focus and
    // shortcuts work only in an active window; a failure here makes Qt Test skip the tests.
    void initTestCase() {
        Principale->show();
        QVERIFY(QTest::qWaitForWindowActive(Principale));
        // Made, hidden, once the main window's first frame is out.
        QTRY_VERIFY(AboutBox);
    }

    // Runs before every test and every data row. Tests rely on this state without setting it up
    // again: item 1 (Province) selected, Ancien empty and holding the focus.
    void init() {
        Principale->OrigineGroup->SetItemIndex(1);
        Principale->Ancien->clear();
        Principale->Ancien->setFocus();
    }

    // Nothing a test opens outlives it.
    void cleanup() {
        // A failed QCOMPARE returns from its test at once, and the test may not have got to undo
        // its own setup. Qt Test still calls cleanup() after it, so the hook never reaches the
        // following test.
        SetModalHook(nullptr);
        VerifyNoHintLeft();
        QVERIFY(!AboutBox->isVisible());
    }

    // Qt Test calls the slots in the order they are declared, so this one runs before any other
    // test has typed or clicked. It also ties the group's ItemIndex to the global Origin, which
    // later tests read to see which item is in force.
    void startsEmptyWithProvinceAndFocusInAncien() {
        QCOMPARE(Application->MainForm(), Principale);
        QVERIFY(Principale->Nouveau->text().isEmpty());
        QCOMPARE(Principale->OrigineGroup->ItemIndex(), 1);
        QCOMPARE(Origin, 1);
        QCOMPARE(QApplication::focusWidget(), Principale->Ancien);
        QVERIFY(!AboutBox->isVisible());
    }

    void everyEditRunsTheConversion_data() {
        QTest::addColumn<TEditing>("editing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typing") << TEditing::Typing << kProvinceNumber;
        QTest::newRow("deleting the last character") << TEditing::DeletingAll << QString();
        QTest::newRow("pasting") << TEditing::Pasting << kProvinceNumber;
        QTest::newRow("undoing a deletion") << TEditing::Undoing << kProvinceNumber;
        QTest::newRow("cutting everything") << TEditing::Cutting << QString();
    }
    // Each row ends with one kind of edit, and Nouveau must match right after it. Every row but
    // pasting first types the eight digits, so the deleting, undoing and cutting rows begin with a
    // number already shown.
    void everyEditRunsTheConversion() {
        QFETCH(TEditing, editing);
        QFETCH(QString, expected);
        TEdit* ancien = Principale->Ancien;
        if (editing == TEditing::Pasting) {
            // Pasted with its spaces, while the other rows type bare digits. Both lead to the same
            // result, so spacing in the input does not matter.
            QApplication::clipboard()->setText(QStringLiteral("45 67 89 01"));
            QTest::keyClick(ancien, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(ancien, QStringLiteral("45678901"));
        }
        if (editing == TEditing::DeletingAll) {
            // Eight presses, one for each character of 45678901; the last one empties the box,
            // which must empty Nouveau too.
            for (int i = 0; i < 8; ++i) QTest::keyClick(ancien, Qt::Key_Backspace);
        } else if (editing == TEditing::Undoing) {
            QTest::keyClick(ancien, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(ancien, Qt::Key_Delete);
            // Checked midway, so that the number expected at the end can only come from the undo
            // and not be left over from the typing.
            QVERIFY(Principale->Nouveau->text().isEmpty());
            QTest::keyClick(ancien, Qt::Key_Z, Qt::ControlModifier);
        } else if (editing == TEditing::Cutting) {
            QTest::keyClick(ancien, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(ancien, Qt::Key_X, Qt::ControlModifier);
        }
        QCOMPARE(Principale->Nouveau->text(), expected);
    }

    // Rows where the number of characters and the number of bytes could part ways, or where a
    // character has no place among the digits. Anything that is not a digit is passed over, and
    // "abc", with no digit at all, gives an empty result and not the message.
    void textReachesTheEngineAsSingleBytes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unrecognised keeps its accent") << "99" << kUnrecognised;
        QTest::newRow("letters only") << "abc" << QString();
        QTest::newRow("accents and the euro sign are skipped") << QStringLiteral("é€45 67 89 01") << kProvinceNumber;
        // Four UTF-8 bytes that make one character, which a QString holds as two code units.
        // Neither half may disturb the digits that follow.
        QTest::newRow("a character beyond UTF-16's first plane is skipped")
            << QString::fromUtf8("\xF0\x9F\x98\x80" "45 67 89 01") << kProvinceNumber;
        // Exactly as long as Ancien accepts: 12 accented letters and the 11 characters of the
        // number make 23. In UTF-8 the letters would take two bytes each, 35 in all, so a
        // conversion that counted such bytes against a 23-character buffer would lose the end of
        // the number.
        QTest::newRow("23 characters, 12 of them accented")
            << QStringLiteral("éééééééééééé45 67 89 01") << kProvinceNumber;
    }
    void textReachesTheEngineAsSingleBytes() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Principale->Ancien->insert(typed);  // as the input method would
        QCOMPARE(Principale->Nouveau->text(), expected);
    }

    void nouveauIsRepaintedBeforeTheHandlerReturns_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a number") << "45 67 89 01" << kProvinceNumber;
        QTest::newRow("an unrecognised number") << "99" << kUnrecognised;
    }
    // The watch must see exactly one paint, already showing the result, by the time insert()
    // returns. A mere update() would leave the list empty, as its paint waits for the event loop,
    // and a second repaint would add a second entry.
    void nouveauIsRepaintedBeforeTheHandlerReturns() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCoreApplication::processEvents();  // nothing of init() left to paint
        TPaintWatch watch(Principale->Nouveau);
        Principale->Ancien->insert(typed);  // no event is processed before the check
        QCOMPARE(watch.painted, QStringList{shown});
    }

    // The property text() would hold the whole message even in a box too narrow for it, so the
    // comparison goes through VisibleText.
    void nouveauShowsTheWholeMessage() {
        QTest::keyClicks(Principale->Ancien, QStringLiteral("99"));
        QCOMPARE(VisibleText(Principale->Nouveau), kUnrecognised);
    }

    void nouveauIsReadable() {
        QTest::keyClicks(Principale->Ancien, QStringLiteral("45 67 89 01"));
        QVERIFY(Principale->Nouveau->isReadOnly());
        // The ratio is kept in a variable so that a failure prints the measured value and not just
        // that the check was false.
        const double contrast = InkContrast(Principale->Nouveau);
        QVERIFY2(contrast >= kReadableContrast, qPrintable(QString::number(contrast)));
    }

    // A selection in the focused box wins and is copied as typed. Otherwise Ctrl+C copies
    // Nouveau's number, whichever control has the focus. The message and an empty box leave the
    // clipboard alone.
    void ctrlCCopiesTheShownNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("copied");
        const QString untouched = QStringLiteral("untouched");
        QTest::newRow("Ancien, nothing selected") << "45 67 89 01" << false << "Ancien" << kProvinceNumber;
        QTest::newRow("Ancien, its text selected") << "45 67 89 01" << true << "Ancien" << "45 67 89 01";
        QTest::newRow("Fermer focused") << "45 67 89 01" << false << "Fermer" << kProvinceNumber;
        QTest::newRow("the message is no number") << "99" << false << "Ancien" << untouched;
        QTest::newRow("an empty box") << "" << false << "Ancien" << untouched;
    }
    void ctrlCCopiesTheShownNumber() {
        QFETCH(QString, typed);
        QFETCH(bool, selected);
        QFETCH(QString, focus);
        QFETCH(QString, copied);
        // A marker that no row could copy. It tells "nothing was copied" apart from "an empty text
        // was copied", which clearing the clipboard could not do.
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        QTest::keyClicks(Principale->Ancien, typed);
        if (selected) Principale->Ancien->selectAll();
        Principale->findChild<QWidget*>(focus)->setFocus();
        QTest::keyClick(Principale->windowHandle(), Qt::Key_C, Qt::ControlModifier);  // through the shortcut map
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    // Column item is 0 for the number as shown and 1 for the international form. There the leading
    // 0 gives way to the country code: 05 45 67 89 01 becomes +33 5 45 67 89 01. An overseas
    // number takes its own code instead: 0590 12 34 56 becomes +590 590 12 34 56.
    void theWindowsMenuCopiesTheNumber_data() {
        QTest::addColumn<QString>("over");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("copied");
        const QString nothing = QStringLiteral("untouched");
        QTest::newRow("as shown, over Nouveau") << "Nouveau" << 1 << "45 67 89 01" << 0 << kProvinceNumber;
        QTest::newRow("as shown, over Label2") << "Label2" << 1 << "45 67 89 01" << 0 << kProvinceNumber;
        QTest::newRow("international, over the bevel")
            << "Encadre" << 1 << "45 67 89 01" << 1 << QStringLiteral("+33 5 45 67 89 01");
        QTest::newRow("international, Ile-de-France")
            << "Nouveau" << 0 << "45 67 89 01" << 1 << QStringLiteral("+33 1 45 67 89 01");
        QTest::newRow("international, overseas")
            << "Nouveau" << 1 << "0590 12 34 56" << 1 << QStringLiteral("+590 590 12 34 56");
        QTest::newRow("the message, as shown") << "Nouveau" << 1 << "99" << 0 << nothing;
        QTest::newRow("the message, international") << "Nouveau" << 1 << "99" << 1 << nothing;
        QTest::newRow("nothing typed") << "Nouveau" << 1 << "" << 0 << nothing;
    }
    // The copied column also decides what the menu must look like: a row expecting the marker
    // expects both items disabled, and RightClickMenu then closes the menu without choosing.
    void theWindowsMenuCopiesTheNumber() {
        QFETCH(QString, over);
        QFETCH(int, origin);
        QFETCH(QString, typed);
        QFETCH(int, item);
        QFETCH(QString, copied);
        Principale->OrigineGroup->SetItemIndex(origin);
        QTest::keyClicks(Principale->Ancien, typed);
        // A widget's geometry() is in its parent's coordinates, while the click is given in the
        // window's. The two agree only for a direct child of the window, so a new row should name
        // one.
        const QWidget* target = Principale->findChild<QWidget*>(over);
        // The bevel lies under the other controls: its top-left inner corner.
        const QPoint at = over == u"Encadre" ? target->geometry().topLeft() + QPoint(3, 3)
                                             : target->geometry().center();
        // Both items are offered for a number, neither for the message or nothing.
        const QString state = copied == u"untouched" ? QStringLiteral(" (disabled)") : QString();
        const QStringList items{QStringLiteral("Copier le nouveau numéro") + state,
                                QStringLiteral("Copier au format international") + state};
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        // An edit box's menu has its own items first.
        const QStringList offered = RightClickMenu(Principale, at, item - 2);
        // Only the last two entries are compared, because over Nouveau the box's own items come
        // before them. For the same reason the item was passed as item - 2: 0 becomes -2 and 1
        // becomes -1, both counted from the end.
        QCOMPARE(offered.mid(offered.size() - 2), items);
        QVERIFY(QTest::qWaitForWindowActive(Principale));
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    // Shift+F10 does what the Menu key does, for a keyboard without one.
    void anEditBoxsMenuIsFrenchAndOffersTheCopies_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Ancien, the Menu key") << "Ancien" << QKeyCombination(Qt::Key_Menu);
        QTest::newRow("Ancien, Shift+F10") << "Ancien" << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
        QTest::newRow("Nouveau, Shift+F10") << "Nouveau" << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
    }
    // The menu is opened from the keyboard, so it depends on which box has the focus and not on
    // where the mouse is.
    void anEditBoxsMenuIsFrenchAndOffersTheCopies() {
        QFETCH(QString, box);
        QFETCH(QKeyCombination, key);
        QTest::keyClicks(Principale->Ancien, QStringLiteral("45 67 89 01"));
        auto* edit = Principale->findChild<QLineEdit*>(box);
        edit->setFocus();
        // The false argument says that no mouse caused the request, so Qt hands it to the widget
        // with the focus and the empty positions do not matter.
        if (key.key() == Qt::Key_Menu)  // as the window system hands it over
            QWindowSystemInterface::handleContextMenuEvent(Principale->windowHandle(), false, QPoint(), QPoint(),
                                                           Qt::NoModifier);
        else
            QTest::keyClick(Principale->windowHandle(), key.key(), key.keyboardModifiers());
        QMenu* menu = nullptr;
        // The menu may appear only after some events, so the lookup is repeated until it yields
        // one. The assignment is intended: it keeps the menu found by the successful try.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QStringList offered;
        for (const QAction* action : menu->actions()) offered << action->text();
        menu->close();
        // From here on the menu may be deleted, so its texts were copied out beforehand and the
        // pointer must not be used again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Principale->activateWindow();
        // In Qt the part of an action's text after the tab is the shortcut shown at the right of
        // the menu, so it belongs to the comparison.
        QVERIFY2(offered.contains(QStringLiteral("Tout sélectionner\tCtrl+A")), qPrintable(offered.join(u'|')));
        QCOMPARE(offered.mid(offered.size() - 2), (QStringList{QStringLiteral("Copier le nouveau numéro"),
                                                           QStringLiteral("Copier au format international")}));
    }

    void switchingTheOriginRecomputesAtOnce_data() {
        QTest::addColumn<TChoosing>("choosing");
        QTest::newRow("by mouse") << TChoosing::ByMouse;
        QTest::newRow("by arrow keys") << TChoosing::ByArrowKeys;
    }
    void switchingTheOriginRecomputesAtOnce() {
        QFETCH(TChoosing, choosing);
        TRadioGroup* group = Principale->OrigineGroup;
        QTest::keyClicks(Principale->Ancien, QStringLiteral("45 67 89 01"));
        const bool byKeyboard = choosing == TChoosing::ByArrowKeys;
        // Chooses an item either way. An arrow key has to go to the button that is selected now,
        // which of two is 1 - index: choose(0) sends Left to button 1, and choose(1) sends Right
        // to button 0. It therefore works only when the other item is the current one.
        const auto choose = [&](int index) {
            if (byKeyboard) QTest::keyClick(group->Button(1 - index), index == 0 ? Qt::Key_Left : Qt::Key_Right);
            else QTest::mouseClick(group->Button(index), Qt::LeftButton);
        };
        if (byKeyboard) group->Button(1)->setFocus();
        // Item 0 comes first because init() left item 1 selected, and choosing a selected item
        // runs nothing.
        choose(0);
        QCOMPARE(Origin, 0);
        QCOMPARE(Principale->Nouveau->text(), kIleDeFranceNumber);
        choose(1);
        QCOMPARE(Origin, 1);
        QCOMPARE(Principale->Nouveau->text(), kProvinceNumber);
    }

    // Ancien is empty here, so a conversion would wipe the text put into Nouveau. That the text
    // survives both a click and a press of Space shows that no conversion ran.
    void choosingTheSelectedItemRunsNothing() {
        const QString untouched = QStringLiteral("untouched");
        Principale->Nouveau->setText(untouched);
        QTest::mouseClick(Principale->OrigineGroup->Button(1), Qt::LeftButton);
        QTest::keyClick(Principale->OrigineGroup->Button(1), Qt::Key_Space);
        QCOMPARE(Principale->Nouveau->text(), untouched);
        QVERIFY(Principale->OrigineGroup->Button(1)->isChecked());
    }

    void ancienKeepsAtMost23Characters_data() {
        QTest::addColumn<TEditing>("editing");
        QTest::newRow("typed") << TEditing::Typing;
        QTest::newRow("pasted") << TEditing::Pasting;
    }
    void ancienKeepsAtMost23Characters() {
        QFETCH(TEditing, editing);
        // Thirty characters, seven over the limit. Both ways of entering them must keep the first
        // 23 and drop the rest, not refuse the whole text.
        const QString thirty = QStringLiteral("0123456789").repeated(3);
        if (editing == TEditing::Pasting) {
            QApplication::clipboard()->setText(thirty);
            QTest::keyClick(Principale->Ancien, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(Principale->Ancien, thirty);
        }
        QCOMPARE(Principale->Ancien->text(), thirty.left(23));
    }

    // A read-only box, so that a screen reader's user reaches the result.
    void nouveauTakesTheFocusInTabOrderButNoInput() {
        // The order starts after Ancien, where init() put the focus, and comes back to it, so the
        // loop covers a full round. The radio group is a single stop, at its selected button; with
        // item 0 selected the list would differ.
        const QList<QWidget*> expected{Principale->Nouveau, Principale->OrigineGroup->Button(1), Principale->Fermer,
                                       Principale->Fichier, Principale->Apropos, Principale->Ancien};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClicks(Principale->Ancien, QStringLiteral("45 67 89 01"));
        Principale->Nouveau->setFocus();
        // The number is put in place first, so that both an accepted digit and an accepted
        // Backspace would show as a change.
        QTest::keyClicks(Principale->Nouveau, QStringLiteral("12"));
        QTest::keyClick(Principale->Nouveau, Qt::Key_Backspace);
        QCOMPARE(Principale->Nouveau->text(), kProvinceNumber);
    }

    void mainWindowHasAFixedSizeAndNoMaximiseBox() {
        QCOMPARE(Principale->minimumSize(), Principale->maximumSize());
        const TScaling& scaling = Principale->Scaling();
        // The size is 381 by 198 in design units, each passed through the window's own scaling, so
        // the test does not depend on the screen's resolution.
        QCOMPARE(Principale->size(), QSize(scaling.Scale(381), scaling.Scale(198)));
        QVERIFY(!(Principale->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(Principale->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    void balloonHint1HoldsItsStoredSettings() {
        const TBalloonHint* hint = Principale->BalloonHint1;
        QVERIFY(hint);
        QCOMPARE(hint->parent(), Principale);
        QCOMPARE(hint->BorderColor(), clBlack);
        QCOMPARE(hint->Color(), 8454143);
        QCOMPARE(hint->Font()->Name(), QStringLiteral("System"));
        QCOMPARE(hint->Font()->Height(), -17);
        QCOMPARE(hint->Font()->Color(), clWindowText);
        QCOMPARE(hint->Font()->Style(), 0u);
        QCOMPARE(hint->MaxWidth(), -4);
        QCOMPARE(hint->Operation(), boDefault);
        QCOMPARE(hint->Position(), bpBelowRight);
        QCOMPARE(hint->ShadowDepth(), 8);
        QCOMPARE(hint->ShadowStyle(), ssShaded);
        QCOMPARE(hint->Shape(), bsRoundRect);
        QCOMPARE(hint->Style(), hsDefault);
        QVERIFY(hint->Active());
    }

    void theHintWindowIsABalloonReadingBalloonHint1() {
        const auto* window = qobject_cast<TBalloonHintWindow*>(Application->HintWindow());
        QVERIFY(window);
        // Compares addresses, not values: the balloon must read the very settings object
        // BalloonHint1 holds, so that a later change to the component reaches the balloon without
        // being copied.
        QCOMPARE(window->Settings().get(), &Principale->BalloonHint1->Settings());
    }

    // Order matters as well as content, since whole lists are compared. ShadowStyle and Style are
    // readable on the component but absent here, being at their defaults.
    void balloonHint1IsWrittenAsStoredWithoutItsDefaults() {
        const QStringList stored{
            "BorderColor=0",
            "Color=8454143",
            "Font=family:System,height:-17,color:-9,bold:false,italic:false,underline:false,strikeout:false",
            "MaxWidth=-4",
            "Operation=boDefault",
            "Position=bpBelowRight",
            "ShadowDepth=8",
            "Shape=bsRoundRect",
            "Active=true",
        };
        QCOMPARE(WrittenProperties(WriteComponent(*Principale->BalloonHint1)), stored);
    }

    void restingOverAControlShowsItsHintInABalloon_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Ancien") << "Ancien"
                                << "Entrez l'ancien numéro, le nouveau sera affiché directement dans la zone en "
                                   "dessous.\rLe programme ne tient compte que des chiffres.";
        QTest::newRow("Nouveau") << "Nouveau" << "Nouveau numéro à composer à partir du 18 octobre 1996";
        QTest::newRow("OrigineGroup") << "OrigineGroup"
                                      << "Si votre numéro a 8 chiffres,\rchoisissez la localisation de ce numéro.";
        QTest::newRow("Fermer") << "Fermer" << "Sortir du programme.\rAurevoir !";
        QTest::newRow("Apropos") << "Apropos" << "Informations sur le programme et l'auteur !";
        QTest::newRow("Fichier") << "Fichier"
                                 << "Ouvrir un carnet d'adresses, un tableau ou un texte pour en convertir les "
                                    "numéros ; un fichier déposé sur la fenêtre s'ouvre de même.\rRien n'est changé "
                                    "avant l'enregistrement.";
    }
    // The mouse rests on the control, the balloon appears after a delay, and moving to Label2
    // takes it away again. Both changes are waited for, since neither happens during the call that
    // causes it.
    void restingOverAControlShowsItsHintInABalloon() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        auto* hinted = Principale->findChild<QWidget*>(control);
        QVERIFY(hinted);
        RestMouseOver(hinted);
        const auto* window = qobject_cast<TBalloonHintWindow*>(Application->HintWindow());
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->Caption(), hint);
        const QFontMetrics metrics(const_cast<TBalloonHintWindow*>(window)->CanvasFont().ToQFont());
        // A \r starts a new line in a hint. One with a single \r must be at least two font heights
        // tall, which catches a balloon that draws everything on one line. Longer texts may wrap,
        // so this is a minimum.
        QVERIFY(window->height() >= (hint.count(u'\r') + 1) * metrics.height());
        // Qt's own tooltip would show the same text a second time, so it must stay away both now
        // and after the balloon has gone.
        QVERIFY(!QToolTip::isVisible());
        QTest::mouseMove(Principale->Label2, Principale->Label2->rect().center());
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(!QToolTip::isVisible());
    }

    // A balloon beside the control, as KDE's "What's This" on the same key;
    // the next key takes it away.
    void shiftF1ShowsTheFocusedControlsHintBesideIt_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hinted");
        QTest::newRow("Ancien") << "Ancien" << "Ancien";
        QTest::newRow("Nouveau") << "Nouveau" << "Nouveau";
        QTest::newRow("an origin item, the group's hint") << "Province" << "OrigineGroup";
        QTest::newRow("Fermer") << "Fermer" << "Fermer";
        QTest::newRow("Apropos") << "Apropos" << "Apropos";
        QTest::newRow("Fichier") << "Fichier" << "Fichier";
    }
    void shiftF1ShowsTheFocusedControlsHintBesideIt() {
        QFETCH(QString, control);
        QFETCH(QString, hinted);
        // Province is an item's caption and not the name of a child, so it is mapped to its button
        // by hand. The hint expected is the group's, and owner is therefore a different widget
        // from the one with the focus.
        QWidget* focused = control == u"Province" ? Principale->OrigineGroup->Button(1)
                                                 : Principale->findChild<QWidget*>(control);
        auto* owner = Principale->findChild<QWidget*>(hinted);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_F1, Qt::ShiftModifier);
        const auto* window = qobject_cast<TBalloonHintWindow*>(Application->HintWindow());
        // Not waited for, unlike a hint shown by the mouse: the balloon must be up by the time the
        // key press returns.
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->Caption(), ControlHint(owner));
        // The middle of the owner's bottom edge. The balloon's rectangle, widened by two pixels on
        // each side, must contain this point.
        const QPoint beside = owner->mapToGlobal(QPoint(owner->width() / 2, owner->height()));
        // The pointer's tip, at a corner of the window, points there.
        QVERIFY(window->geometry().adjusted(-2, -2, 2, 2).contains(beside));
        QVERIFY(!window->geometry().contains(QCursor::pos()));
        // Shift alone is enough to dismiss the balloon, and it types nothing into an edit box that
        // has the focus.
        QTest::keyClick(focused, Qt::Key_Shift);
        QVERIFY(!window->isVisible());
    }

    // Alt with a letter reaches each control; no two share a letter.
    void everyLabelAndButtonHasItsOwnMnemonic_data() {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("reached");
        QTest::addColumn<int>("origin");
        QTest::newRow("Ancien numéro") << QChar(u'A') << "Ancien" << 1;
        QTest::newRow("Nouveau numéro") << QChar(u'N') << "Nouveau" << 1;
        // The letter of the group's title leads to whichever item is selected, so this row leaves
        // Origin as it was.
        QTest::newRow("Origine, the selected item") << QChar(u'O') << "Province" << 1;
        QTest::newRow("Ile-de-France, chosen") << QChar(u'I') << "Ile-de-France" << 0;
        QTest::newRow("Province, chosen") << QChar(u'P') << "Province" << 1;
        QTest::newRow("Fermer") << QChar(u'F') << "Fermer" << 1;
        QTest::newRow("Fichier") << QChar(u'C') << "Fichier" << 1;
        QTest::newRow("A propos") << QChar(u'R') << "Apropos" << 1;
    }
    void everyLabelAndButtonHasItsOwnMnemonic() {
        QFETCH(QChar, letter);
        QFETCH(QString, reached);
        QFETCH(int, origin);
        QStringList captions{Principale->Label1->text(), Principale->Label2->text(), Principale->OrigineGroup->title(),
                             Principale->Fermer->text(), Principale->Fichier->text(), Principale->Apropos->text()};
        captions << Principale->OrigineGroup->Items();
        QStringList letters;
        for (const QString& caption : captions) letters << QKeySequence::mnemonic(caption).toString();
        QCOMPARE(letters.count(QStringLiteral("Alt+") + letter), 1);
        // A set drops duplicates, so equal sizes mean that no two captions share a letter. The
        // line above adds that the row's own letter is among them exactly once.
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), captions.size());
        if (reached == u"Fermer") return;  // it would close the window
        if (reached == u"Apropos") {
            SetModalHook([](TForm& form) { visit.form = &form; form.close(); });
            visit = {};
        } else if (reached == u"Fichier") {
            asked = 0;
            // Answers at once with an empty name, so no file is opened. Adding the flag counts 1
            // for a request to open and 0 for one to save, so only the first kind brings asked to
            // 1.
            SetFileChooser([](bool opening, const QString&) {
                asked += opening;
                return QString();
            });
        } else if (origin == 0) {
            Principale->OrigineGroup->Button(1)->setFocus();
        }
        QTest::keyClick(Principale->windowHandle(), letter.toLower().toLatin1(), Qt::AltModifier);
        if (reached == u"Apropos") {
            QTRY_COMPARE(visit.form, AboutBox);
            return;
        }
        if (reached == u"Fichier") {
            QTRY_COMPARE(asked, 1);
            SetFileChooser(nullptr);
            return;
        }
        // The two origin items are found by index because they are known here by caption; the
        // other names are object names that findChild can look up.
        QWidget* expected = reached == u"Ile-de-France" ? Principale->OrigineGroup->Button(0)
                            : reached == u"Province"   ? Principale->OrigineGroup->Button(1)
                                                       : Principale->findChild<QWidget*>(reached);
        QTRY_COMPARE(QApplication::focusWidget(), expected);
        QTRY_COMPARE(int(Origin), origin);
    }

    // The hook presses Escape while the box is open, and the click on Apropos returns only once it
    // has closed. The mrCancel result tells this way out from Enter, which gives mrOk.
    void escapeClosesTheAboutBox() {
        SetModalHook([](TForm& form) {
            visit.form = &form;
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        visit = {};
        QTest::mouseClick(Principale->Apropos, Qt::LeftButton);
        QCOMPARE(visit.form, AboutBox);
        QVERIFY(!AboutBox->isVisible());
        QCOMPARE(AboutBox->ModalResult(), mrCancel);
    }

    // Opens the box twice. The first visit moves it to (40, 50) after noting its state; the second
    // must find the same object, still at that place. A box rebuilt or centred anew at each
    // opening would fail the last comparison.
    void aboutBoxIsModalReusedAndKeepsItsPlace() {
        SetModalHook(&VisitAndPressEnter);
        moveTo = QPoint(40, 50);
        QTest::mouseClick(Principale->Apropos, Qt::LeftButton);
        QCOMPARE(visit.form, AboutBox);
        QVERIFY(visit.modal);
        // With the focus on OKButton, the hook's Enter presses it, which is where the mrOk below
        // comes from.
        QCOMPARE(visit.focus, AboutBox->OKButton);
        QCOMPARE(visit.owner, Principale->windowHandle());
        QVERIFY(!AboutBox->isVisible());
        QCOMPARE(AboutBox->ModalResult(), mrOk);

        // Reset so that the second visit does not move the box itself, and the position noted is
        // the one it kept.
        moveTo = QPoint();
        QTest::mouseClick(Principale->Apropos, Qt::LeftButton);
        QCOMPARE(visit.form, AboutBox);
        QCOMPARE(visit.position, QPoint(40, 50));
    }
};

// The program as main starts it, this test in place of its message loop.
int main(int argc, char** argv) {
    // The tests need Principale and Application to exist, so the test object is made inside the
    // callback, once the program is set up. What qExec returns, zero when all passed, is handed
    // back through RunTernavel.
    return RunTernavel(argc, argv, [&] {
        TestPrincipale test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "principale_test.moc"
