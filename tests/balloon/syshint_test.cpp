/*
 * Tests the font and colours used for system hints on Qt's offscreen platform. What the desktop
 * can do is reached through replaceable function pointers: a null pointer means the capability is
 * absent, and tests put their own status font readers there, which cleanup undoes. Font heights go
 * through ConvertStatusFontHeight, checked against fixed rows and against a 16-bit calculation. Qt
 * Test runs the slots in the order they are declared, which the last one relies on because it
 * shuts the module down and starts it again.
 */
#include <QApplication>
#include <QPalette>
#include <QTest>

#include "balloon/syshint.h"
#include "platform/font.h"
#include "support/applicationtestmain.h"
#include "support/balloonseams.h"
#include "support/statusfonts.h"

namespace {

// The height conversion as a 16-bit machine computes it.
std::int16_t SixteenBitConversion(std::int16_t height, std::int16_t ppi) {
    // The cast wraps the product before the division. For -1000 at 96 the product 96000 becomes
    // 30464 and the result 423, where the full calculation gives 1333.
    const auto product = static_cast<std::int16_t>(-height * ppi);
    return static_cast<std::int16_t>(product / 72);
}

// Lives outside the test because the exit procedure that writes to it is a lambda without
// captures.
QStringList exitOrder;

}  // namespace

class TestSysHint : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and after every data row, so a reader installed
    // by one row does not reach the next.
    void cleanup() { ResetBalloonSeams(); }

    // Its theme can say whether it has a hint font, and has none.
    void theOffscreenDesktopReadsNoHintFontCannotShapeWindowsAndDoesNotComposite() {
        // The pointer being set and the call returning false are separate answers: the desktop can
        // be asked, and it has no such font.
        QVERIFY(RegQueryValueExProc);
        TLogFont font;
        QVERIFY(!RegQueryValueExProc(font));
        QVERIFY(!SetWindowRgnProc);
        QVERIFY(DesktopCompositesProc);
        QVERIFY(!DesktopCompositesProc());
    }

    void defaultHintFontIsMsSansSerifEightPoints() {
        QVERIFY(DefaultHintFont);
        QCOMPARE(DefaultHintFont->Name(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(DefaultHintFont->Size(), 8);
        QCOMPARE(DefaultHintFont->Color(), clWindowText);
        QCOMPARE(DefaultHintFont->Style(), TFontStyles{0});
    }

    // The height is negated, multiplied by the pixels per inch and divided by 72, dropping the
    // fraction: 11 * 96 / 72 = 14.67 gives 14. Results outside 16 bits stop at the limit: 30000 at
    // 120 would be -50000 and becomes -32768, and -32768 at 96 would be 43690 and becomes 32767.
    void statusFontHeightFollowsThePixelsPerInch_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("expected");
        QTest::newRow("-11 at 96") << -11 << 96 << 14;
        QTest::newRow("-8 at 96") << -8 << 96 << 10;
        QTest::newRow("+13 at 96 turns negative") << 13 << 96 << -17;
        QTest::newRow("-11 at 120") << -11 << 120 << 18;
        QTest::newRow("-1000 at 96, beyond 16-bit products") << -1000 << 96 << 1333;
        QTest::newRow("+30000 at 120") << 30000 << 120 << -32768;
        QTest::newRow("-32768 at 96 keeps to 16 bits") << -32768 << 96 << 32767;
    }
    void statusFontHeightFollowsThePixelsPerInch() {
        QFETCH(int, height);
        QFETCH(int, ppi);
        QFETCH(int, expected);
        QCOMPARE(ConvertStatusFontHeight(static_cast<std::int16_t>(height), static_cast<std::int16_t>(ppi)), expected);
    }

    void everyHeightA16BitProductHeldConvertsAsBefore() {
        for (const int ppi : {72, 96, 120, 144}) {
            for (int height = -32768; height <= 32767; ++height) {
                // Computed as int, so the true product is known before deciding whether 16 bits
                // could hold it.
                const int product = -height * ppi;
                // Beyond this range the 16-bit calculation wraps and is no reference. At 96 pixels
                // per inch that leaves the heights from -341 to 341.
                if (product < -32768 || product > 32767) continue;
                const auto h = static_cast<std::int16_t>(height);
                const auto p = static_cast<std::int16_t>(ppi);
                if (ConvertStatusFontHeight(h, p) != SixteenBitConversion(h, p))
                    QFAIL(qPrintable(QStringLiteral("height %1 at %2").arg(height).arg(ppi)));
            }
        }
    }

    void aReadStatusFontComesConvertedWithTheColours() {
        RegQueryValueExProc = &ReadArialStatusFont;
        HFONT font = nullptr;
        // The colours start at -1 so that the comparisons below show they were written.
        TColor background = -1, text = -1;
        GetSystemHintStyle(font, 96, background, text);
        QVERIFY(font);
        QCOMPARE(font->LogFont().Height, 14);  // -11 at 96 pixels per inch
        QCOMPARE(QString::fromLatin1(font->LogFont().FaceName.data()), QStringLiteral("Arial"));
        QCOMPARE(background, ColorFromQColor(QApplication::palette().color(QPalette::ToolTipBase)));
        QCOMPARE(text, ColorFromQColor(QApplication::palette().color(QPalette::ToolTipText)));
    }

    void withoutAStatusFontOnlyTheColoursAreWritten_data() {
        QTest::addColumn<TRegQueryValueExProc>("reader");
        QTest::newRow("capability absent") << TRegQueryValueExProc{nullptr};
        QTest::newRow("value missing") << &ReadNoStatusFont;
        // Must come before the next row reads the pointer, so that the row holds the reader looked
        // up for this platform.
        LookUpCapabilities();
        QTest::newRow("the offscreen desktop's own reader") << RegQueryValueExProc;
    }
    void withoutAStatusFontOnlyTheColoursAreWritten() {
        QFETCH(TRegQueryValueExProc, reader);
        RegQueryValueExProc = reader;
        HFONT font = nullptr;
        TColor background = -1, text = -1;
        GetSystemHintStyle(font, 96, background, text);
        // The handle was null before the call and has to stay so; callers can tell from it that
        // there is no status font to use.
        QVERIFY(!font);
        QCOMPARE(background, ColorFromQColor(QApplication::palette().color(QPalette::ToolTipBase)));
        QCOMPARE(text, ColorFromQColor(QApplication::palette().color(QPalette::ToolTipText)));
    }

    void aCanvasFontKeepsOnlyTheLatestHandle() {
        RegQueryValueExProc = &ReadArialStatusFont;
        // Other fonts may hold handles already, so the test counts from here rather than from
        // zero.
        const int before = TFontHandle::LiveCount();
        {
            TFont canvasFont;
            for (int activation = 0; activation < 5; ++activation) {
                HFONT font = nullptr;
                TColor background, text;
                GetSystemHintStyle(font, 96, background, text);
                // The canvas font takes the handle over and lets go of the one from the round
                // before, so the count stays one above the start through all five rounds.
                canvasFont.SetHandle(std::move(font));
                QCOMPARE(TFontHandle::LiveCount(), before + 1);
            }
            // Copying a font without a system handle has to release the current one at once, not
            // at destruction.
            canvasFont.Assign(*DefaultHintFont);
            QCOMPARE(TFontHandle::LiveCount(), before);
            HFONT font = nullptr;
            TColor background, text;
            GetSystemHintStyle(font, 96, background, text);
            // This handle is left in place on purpose, so that the count after the block tests the
            // destructor.
            canvasFont.SetHandle(std::move(font));
        }
        QCOMPARE(TFontHandle::LiveCount(), before);
    }

    // Runs last: it ends the module and starts it again.
    void theExitProcedureRunsAfterTheBalloonUnitsOwn() {
        exitOrder.clear();
        // Registered after the module has started, this procedure must still find DefaultHintFont
        // alive, and the font must be gone once RunExitProcs returns. A later procedure may
        // therefore still use the font.
        AddExitProc([] { exitOrder << (DefaultHintFont ? "balloon, font alive" : "balloon, font gone"); });
        RunExitProcs();
        QCOMPARE(exitOrder, QStringList{"balloon, font alive"});
        QVERIFY(!DefaultHintFont);
        InitSysHint();
    }
};

TERNAVEL_APPLICATION_TEST_MAIN(TestSysHint, InitSysHint())
#include "syshint_test.moc"
