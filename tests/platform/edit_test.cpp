// Edit boxes show the text the program sets from its start, condensed when it
// is a little too wide, and leave the copy keys to the window while there is
// nothing to copy.
#include <QtTest>

#include "platform/edit.h"
#include "support/visibletext.h"

namespace {

// The start of "1 2 3 4 ...", long enough to be `times` the box's width in
// its font; no part of it repeats another.
QString TextAsWideAs(const QLineEdit& box, double times) {
    QString counting;
    for (int n = 1; n < 200; ++n) counting += QString::number(n) + u' ';
    QString text;
    while (QFontMetrics(box.font()).horizontalAdvance(text) < times * box.width()) text += counting[text.size()];
    return text;
}

// Whether the box keeps the key for itself when the window's shortcuts ask.
bool Claims(TEdit& box, QKeyCombination key) {
    QKeyEvent override(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers());
    override.setAccepted(false);
    QCoreApplication::sendEvent(&box, &override);
    return override.isAccepted();
}

}  // namespace

class TestEdit : public QObject {
    Q_OBJECT

private slots:
    void setTextShowsWhatFits_data() {
        QTest::addColumn<double>("width");  // in widths of the box
        QTest::addColumn<bool>("condensed");
        QTest::addColumn<bool>("whole");
        QTest::newRow("a text that fits") << 0.5 << false << true;
        QTest::newRow("a text a little too wide, condensed") << 1.05 << true << true;
        QTest::newRow("a text twice too wide, from its start") << 2.0 << true << false;
    }
    void setTextShowsWhatFits() {
        QFETCH(double, width);
        QFETCH(bool, condensed);
        QFETCH(bool, whole);
        QWidget window;
        TEdit box(&window);
        box.setGeometry(0, 0, 150, 25);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString text = TextAsWideAs(box, width);
        box.SetText(text);
        box.repaint();  // where the box takes its scrolling
        const QString visible = VisibleText(&box);
        QCOMPARE(box.font().stretch() != QFont::AnyStretch, condensed);
        QVERIFY2(whole ? visible == text : text.startsWith(visible) && visible.size() < text.size(),
                 qPrintable(visible));
        // A short text afterwards has the designed width again.
        box.SetText(QStringLiteral("court"));
        box.repaint();
        QCOMPARE(box.font().stretch(), int(QFont::AnyStretch));
        QCOMPARE(VisibleText(&box), QStringLiteral("court"));
    }

    // Around the width where condensing starts, a pixel at a time: a text gets
    // the same font after a short text as after a condensed one.
    void aTextIsCondensedAlikeAfterAnyOther_data() {
        QTest::addColumn<bool>("controls");  // the box shows them as spaces
        QTest::newRow("plain text") << false;
        QTest::newRow("with control characters") << true;
    }
    void aTextIsCondensedAlikeAfterAnyOther() {
        QFETCH(bool, controls);
        QWidget window;
        TEdit box(&window);
        box.setGeometry(0, 0, 150, 25);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString text = TextAsWideAs(box, 1.0);
        if (controls) text.replace(u' ', QChar(1));
        const QString condensing = TextAsWideAs(box, 2.0);
        QSet<int> stretches;
        for (int width = 130; width <= 200; ++width) {
            box.resize(width, box.height());
            box.SetText(QStringLiteral("court"));
            box.SetText(text);
            const int afterShort = box.font().stretch();
            box.SetText(condensing);
            box.SetText(text);
            QVERIFY2(box.font().stretch() == afterShort, qPrintable(QString::number(width)));
            stretches << afterShort;
        }
        QVERIFY(stretches.contains(QFont::AnyStretch) && stretches.size() > 1);
    }

    void copyKeysAreTheWindowsWithNothingSelected_data() {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<Qt::KeyboardModifiers>("extra");  // ones that make no difference to a key
        QTest::newRow("nothing selected") << false << Qt::KeyboardModifiers();
        QTest::newRow("nothing selected, from the keypad") << false << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("nothing selected, another group")
            << false << Qt::KeyboardModifiers(Qt::GroupSwitchModifier);
        QTest::newRow("text selected") << true << Qt::KeyboardModifiers();
    }
    void copyKeysAreTheWindowsWithNothingSelected() {
        QFETCH(bool, selected);
        QFETCH(Qt::KeyboardModifiers, extra);
        TEdit box(nullptr);
        box.setText(QStringLiteral("45 67 89 01"));
        if (selected) box.selectAll();
        const QList<QKeySequence> copyKeys = QKeySequence::keyBindings(QKeySequence::Copy);
        QVERIFY(copyKeys.size() > 1);
        for (const QKeySequence& copy : copyKeys)
            QVERIFY2(Claims(box, copy[0].keyboardModifiers() | extra | copy[0].key()) == selected,
                     qPrintable(copy.toString()));
        // The other keys the box takes stay its own.
        QVERIFY(Claims(box, Qt::ControlModifier | Qt::Key_V));
        QVERIFY(Claims(box, Qt::NoModifier | Qt::Key_Backspace));
    }
};

QTEST_MAIN(TestEdit)
#include "edit_test.moc"
