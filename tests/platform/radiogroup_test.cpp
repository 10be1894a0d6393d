// The radio group reports a change of selection, and nothing else.
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "platform/radiogroup.h"

namespace {
enum class TChoice { ClickFirst, ClickSecond, KeyLeft, KeyRight, SpaceOnSelected, SetSecond, SetFirst };
}
// The macro specialises a Qt template, so it stands at global scope, outside the unnamed
// namespace. Qt Test needs it to keep a TChoice in a data column.
Q_DECLARE_METATYPE(TChoice)

class TestRadioGroup : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test of the same name without _data, once to fill the table.
    // The column names and types have to match the QFETCH lines there.
    void clickFiresOnlyWhenTheSelectionChanges_data() {
        QTest::addColumn<TChoice>("choice");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("fired");
        QTest::newRow("click another item") << TChoice::ClickFirst << 0 << true;
        QTest::newRow("click the selected item") << TChoice::ClickSecond << 1 << false;
        QTest::newRow("space on the selected item") << TChoice::SpaceOnSelected << 1 << false;
        QTest::newRow("left arrow") << TChoice::KeyLeft << 0 << true;
        // The group starts on the last of its two items, so moving right has to come round to 0,
        // the same item that moving left reaches.
        QTest::newRow("right arrow wraps round") << TChoice::KeyRight << 0 << true;
        QTest::newRow("program selects the selected") << TChoice::SetSecond << 1 << false;
        // A change made by the program is reported as one made by the user is.
        QTest::newRow("program selects another") << TChoice::SetFirst << 0 << true;
    }
    void clickFiresOnlyWhenTheSelectionChanges() {
        QFETCH(TChoice, choice);
        QFETCH(int, index);
        QFETCH(bool, fired);
        QWidget window;
        TRadioGroup group(&window);
        group.setGeometry(0, 0, 280, 40);
        group.SetColumns(2);
        group.SetItems({QStringLiteral("Ile-de-France"), QStringLiteral("Province")});
        // Selected before the spy is attached, so that this first change of selection is not
        // counted.
        group.SetItemIndex(1);
        window.show();
        QSignalSpy clicks(&group, &TRadioGroup::OnClick);
        QRadioButton* selected = group.Button(1);
        switch (choice) {
        case TChoice::ClickFirst: QTest::mouseClick(group.Button(0), Qt::LeftButton); break;
        case TChoice::ClickSecond: QTest::mouseClick(selected, Qt::LeftButton); break;
        case TChoice::SpaceOnSelected: QTest::keyClick(selected, Qt::Key_Space); break;
        case TChoice::KeyLeft: QTest::keyClick(selected, Qt::Key_Left); break;
        case TChoice::KeyRight: QTest::keyClick(selected, Qt::Key_Right); break;
        case TChoice::SetSecond: group.SetItemIndex(1); break;
        case TChoice::SetFirst: group.SetItemIndex(0); break;
        }
        QCOMPARE(group.ItemIndex(), index);
        // Tells only whether the signal came, not how often.
        QCOMPARE(!clicks.isEmpty(), fired);
        for (int i = 0; i < 2; ++i) QCOMPARE(group.Button(i)->isChecked(), i == index);
        // Only the selected button is a tab stop.
        QVERIFY(group.Button(index)->focusPolicy() & Qt::TabFocus);
        // With two items, 1 - index is the other one: 0 gives 1 and 1 gives 0.
        QVERIFY(!(group.Button(1 - index)->focusPolicy() & Qt::TabFocus));
    }

    void clearingTheSelectionUnchecksEveryButton() {
        TRadioGroup group(nullptr);
        group.SetItems({QStringLiteral("a"), QStringLiteral("b")});
        group.SetItemIndex(1);
        // -1 stands for no selection. Qt does not let setChecked(false) uncheck the checked button
        // of an exclusive group, so the buttons are looked at as well as the index.
        group.SetItemIndex(-1);
        QCOMPARE(group.ItemIndex(), -1);
        QVERIFY(!group.Button(0)->isChecked());
        QVERIFY(!group.Button(1)->isChecked());
    }

    // The group is never shown here, so the buttons must have their places once the items are set.
    // Two items in two columns share one row.
    void buttonsSitInColumnsBelowTheTitle() {
        TRadioGroup group(nullptr);
        group.setGeometry(0, 0, 280, 40);
        group.SetColumns(2);
        group.SetItems({QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(group.Button(0)->y(), group.Button(1)->y());
        // QRect's right() and bottom() are the last column and row inside, so buttons that touch
        // would still pass, and so would one that ends on the group's last row.
        QVERIFY(group.Button(0)->geometry().right() < group.Button(1)->x());
        QVERIFY(group.Button(0)->geometry().bottom() < group.height());
    }
};

QTEST_MAIN(TestRadioGroup)
#include "radiogroup_test.moc"
