// Bitmap buttons: what each kind gives, and the two-image glyph.
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "platform/bitbtn.h"
#include "platform/form.h"
#include "platform/glyph.h"
#include "support/applicationtestmain.h"
#include "support/nowindowshown.h"

class TestBitBtn : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test and data row, also one that stopped early at a failed check, so a hook
    // left set cannot reach the next ShowModal.
    void cleanup() {
        SetModalHook(nullptr);
        VerifyNoWindowShown();
    }

    // The ampersand stays in the text and marks the mnemonic: the F of "&Fermer" is the key the
    // Alt+F test presses.
    void kindsGiveCaptionGlyphAndRole_data() {
        QTest::addColumn<TBitBtn::TBitBtnKind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("isDefault");
        QTest::newRow("close") << TBitBtn::bkClose << "&Fermer" << false;
        QTest::newRow("ok") << TBitBtn::bkOK << "&OK" << true;
    }
    void kindsGiveCaptionGlyphAndRole() {
        QFETCH(TBitBtn::TBitBtnKind, kind);
        QFETCH(QString, caption);
        QFETCH(bool, isDefault);
        TBitBtn button(nullptr);
        button.SetKind(kind);
        QCOMPARE(button.text(), caption);
        QCOMPARE(button.isDefault(), isDefault);
        QCOMPARE(button.CurrentGlyph().Size(), QSize(16, 16));
    }

    void closeKindClosesItsWindowWithAltF() {
        TForm form(nullptr);
        TBitBtn* button = new TBitBtn(&form);
        button->SetKind(TBitBtn::bkClose);
        form.show();
        // The shortcut map matches a window's shortcut only while that window is active, so the
        // key has to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.windowHandle(), Qt::Key_F, Qt::AltModifier);  // through the shortcut map
        QTRY_VERIFY(!form.isVisible());  // a mnemonic presses the button visibly first
    }

    void okKindEndsAModalFormWithEnter() {
        TForm form(nullptr);
        (new TBitBtn(&form))->SetKind(TBitBtn::bkOK);
        // ShowModal does not return until the form ends, so the key has to come from the hook. It
        // goes to the form, not to the button, which ties the result to the button being the
        // default one.
        SetModalHook([](TForm& shown) { QTest::keyClick(&shown, Qt::Key_Enter); });
        QCOMPARE(form.ShowModal(), int(mrOk));
        QVERIFY(!form.isVisible());
    }

    // Return is the main key and Enter the keypad's, with codes of their own, so both are tried.
    // Escape must not count as a press of the focused button, even one that closes the form.
    void keysOnTheFocusedButton_data() {
        QTest::addColumn<TBitBtn::TBitBtnKind>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("Enter on a custom button") << TBitBtn::bkCustom << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter on the close kind") << TBitBtn::bkClose << int(Qt::Key_Enter) << true;
        QTest::newRow("Space on a custom button") << TBitBtn::bkCustom << int(Qt::Key_Space) << true;
        QTest::newRow("Escape on the close kind") << TBitBtn::bkClose << int(Qt::Key_Escape) << false;
    }
    void keysOnTheFocusedButton() {
        QFETCH(TBitBtn::TBitBtnKind, kind);
        QFETCH(int, key);
        QFETCH(bool, pressed);
        TForm form(nullptr);
        auto* button = new TBitBtn(&form);
        button->SetKind(kind);
        new TBitBtn(&form);  // another button, so that the focus means something
        QSignalSpy clicks(button, &TBitBtn::OnClick);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        button->setFocus();
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(clicks.size(), pressed ? 1 : 0);
        // Only a press of the close kind hides the form: Enter on a custom button clicks and
        // leaves it open, while Escape on the close kind neither clicks nor closes, as this form
        // is not modal.
        QCOMPARE(form.isVisible(), !(pressed && kind == TBitBtn::bkClose));
    }

    // With no cancel button of its own, Escape cancels it, as a dialog's.
    void escapeClosesAModalFormAsCancelled() {
        TForm form(nullptr);
        (new TBitBtn(&form))->SetKind(TBitBtn::bkOK);
        SetModalHook([](TForm& shown) { QTest::keyClick(&shown, Qt::Key_Escape); });
        QCOMPARE(form.ShowModal(), int(mrCancel));
        QVERIFY(!form.isVisible());
        SetModalHook(nullptr);
    }

    void aFocusedButtonShowsOneFocusMark() {
        TForm form(nullptr);
        auto* button = new TBitBtn(&form);
        button->SetKind(TBitBtn::bkClose);
        button->setGeometry(0, 0, 120, 40);
        auto* other = new TBitBtn(&form);
        other->setGeometry(0, 50, 120, 40);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The focus mark shows once the keyboard has moved the focus.
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Tab);
        QVERIFY(other->hasFocus());
        // Taken after Tab has moved the focus away, so that both pictures follow a keyboard move
        // and differ only by the focus.
        const QImage unfocused = button->grab().toImage();
        QTest::keyClick(other, Qt::Key_Tab);
        QVERIFY(button->hasFocus());
        const QImage focused = button->grab().toImage();
        // Whatever focus changes lies on the one rectangle just inside the bevel.
        const QRect mark = button->rect().adjusted(4, 4, -4, -4);
        // Counted so that a button drawing no focus mark at all fails as well.
        int changed = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
                ++changed;
                // True on the one-pixel outline alone. For 120 x 40 the mark spans x 4 to 115 and
                // y 4 to 35, so (4, 20) is on it, while (5, 20) lies inside it and must not
                // change.
                const bool onMark = mark.contains(x, y) && !mark.adjusted(1, 1, -1, -1).contains(x, y);
                QVERIFY2(onMark, qPrintable(QStringLiteral("(%1, %2) changes").arg(x).arg(y)));
            }
        QVERIFY(changed > 0);
    }

    void glyphHalvesWithTheBottomLeftColourTransparent() {
        QImage bitmap(32, 16, QImage::Format_RGB32);
        bitmap.fill(qRgb(128, 128, 0));
        bitmap.setPixel(3, 3, qRgb(255, 255, 0));
        // Column 19 is column 3 of the right half, 19 - 16 = 3, so the two halves differ at (3, 3)
        // and swapped images would show.
        bitmap.setPixel(19, 3, qRgb(128, 128, 128));
        const TGlyphImages images = SplitGlyph(TPicture(bitmap), 2);
        const QImage enabled = images.Enabled.Versions().first();
        const QImage disabled = images.Disabled.Versions().first();
        QCOMPARE(enabled.size(), QSize(16, 16));
        QCOMPARE(qAlpha(enabled.pixel(0, 0)), 0);
        QCOMPARE(enabled.pixel(3, 3), qRgb(255, 255, 0));
        QCOMPARE(disabled.pixel(3, 3), qRgb(128, 128, 128));
        QCOMPARE(qAlpha(disabled.pixel(15, 15)), 0);
    }
};

TERNAVEL_APPLICATION_TEST_MAIN(TestBitBtn)
#include "bitbtn_test.moc"
