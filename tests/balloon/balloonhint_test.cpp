#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <memory>

#include "balloon/balloonhint.h"
#include "balloon/balloonhintwindow.h"
#include "platform/controlhint.h"
#include "platform/formwriter.h"
#include "platform/hintwindow.h"
#include "support/applicationtestmain.h"
#include "support/balloonunits.h"
#include "support/restmouse.h"

using namespace BalloonTypes;

namespace {

// The names of the properties a form description holds, in its order.
QStringList WrittenProperties(const QString& form) {
    QStringList names;
    QXmlStreamReader reader(form);
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QLatin1String("property"))
            names << reader.attributes().value(QLatin1String("name")).toString();
    }
    return names;
}

// The settings the application's hint window reads, or null.
const TBalloonSettings* WindowSettings() {
    const auto* window = qobject_cast<TBalloonHintWindow*>(Application->HintWindow());
    return window ? window->Settings().get() : nullptr;
}

}  // namespace

class TestBalloonHint : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        SetWindowRgnProc = nullptr;
        RegQueryValueExProc = nullptr;
        QCOMPARE(HintWindowClass, &THintWindow::staticMetaObject);
        QVERIFY(ActiveBalloonSettings.expired());
    }

    void aComponentMadeInCodeHasItsInitialValuesAndSwitchesBalloonsOn() {
        Application->SetHintColor(clAqua);
        TBalloonHint hint(nullptr);
        QCOMPARE(hint.BorderColor(), clBlack);
        QCOMPARE(hint.Color(), clAqua);
        QCOMPARE(hint.MaxWidth(), -4);
        QCOMPARE(hint.Operation(), boDefault);
        QCOMPARE(hint.Position(), bpAboveRight);
        QCOMPARE(hint.ShadowDepth(), 8);
        QCOMPARE(hint.ShadowStyle(), ssShaded);
        QCOMPARE(hint.Shape(), bsRoundRect);
        QCOMPARE(hint.Style(), hsDefault);
        QVERIFY(hint.Active());
        QCOMPARE(Application->HintWindow()->metaObject(), &TBalloonHintWindow::staticMetaObject);
        QCOMPARE(WindowSettings(), &hint.Settings());
        QCOMPARE(hint.Settings().Font, hint.Font());
        Application->SetHintColor(0x0080FFFF);
    }

    void maxWidthIsClampedToTheScreenAndGivesPixels_data() {
        const int screen = BalloonScreenWidth();
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("pixels");
        QTest::newRow("a quarter of the screen") << -4 << -4 << screen / 4;
        QTest::newRow("a third, truncated") << -3 << -3 << screen / 3;
        QTest::newRow("pixels") << 200 << 200 << 200;
        QTest::newRow("wider than the screen") << 5000 << screen << screen;
        QTest::newRow("the screen width itself") << screen << screen << screen;
        QTest::newRow("zero") << 0 << 0 << 0;
    }
    void maxWidthIsClampedToTheScreenAndGivesPixels() {
        QFETCH(int, written);
        QFETCH(int, stored);
        QFETCH(int, pixels);
        TBalloonHint hint(nullptr);
        hint.SetMaxWidth(static_cast<qint16>(written));
        QCOMPARE(hint.MaxWidth(), stored);
        QCOMPARE(hint.Settings().MaxWidthPixels, pixels);
    }

    void shadowDepthStaysWithinItsRange() {
        TBalloonHint hint(nullptr);
        hint.SetShadowDepth(16);
        QCOMPARE(hint.ShadowDepth(), TShadowDepth(16));
        hint.SetShadowDepth(200);
        QCOMPARE(hint.ShadowDepth(), kMaxShadowDepth);
    }

    void unavailableChoicesFallBackToTheDefault_data() {
        QTest::addColumn<bool>("capable");
        QTest::addColumn<bool>("designing");
        QTest::addColumn<bool>("style");  // false: Operation
        QTest::addColumn<int>("expected");
        QTest::newRow("regions without the capability") << false << false << false << int(boDefault);
        QTest::newRow("regions without the capability, designing") << false << true << false << int(boDefault);
        QTest::newRow("regions with the capability") << true << false << false << int(boUseRegions);
        QTest::newRow("system style without the capability") << false << false << true << int(hsDefault);
        QTest::newRow("system style without the capability, designing") << false << true << true << int(hsSystem);
        QTest::newRow("system style with the capability") << true << false << true << int(hsSystem);
    }
    void unavailableChoicesFallBackToTheDefault() {
        QFETCH(bool, capable);
        QFETCH(bool, designing);
        QFETCH(bool, style);
        QFETCH(int, expected);
        SetWindowRgnProc = capable ? [](QWidget*, const QRegion*, bool) {} : TSetWindowRgnProc{nullptr};
        RegQueryValueExProc = capable ? [](TLogFont&) { return false; } : TRegQueryValueExProc{nullptr};
        TBalloonHint hint(nullptr);
        hint.SetDesigning(designing);
        if (style) {
            hint.SetStyle(hsSystem);
            QCOMPARE(int(hint.Style()), expected);
        } else {
            hint.SetOperation(boUseRegions);
            QCOMPARE(int(hint.Operation()), expected);
        }
        hint.SetOperation(boNoShowMouseDown);
        hint.SetStyle(hsCustom);
        QCOMPARE(hint.Operation(), boNoShowMouseDown);
        QCOMPARE(hint.Style(), hsCustom);
        hint.SetDesigning(false);
    }

    void activeSwitchesTheWindowClassAndRemakesTheWindow() {
        TBalloonHint hint(nullptr);
        hint.SetActive(false);
        QCOMPARE(Application->HintWindow()->metaObject(), &THintWindow::staticMetaObject);
        hint.SetActive(true);
        QCOMPARE(Application->HintWindow()->metaObject(), &TBalloonHintWindow::staticMetaObject);
        QPointer<THintWindow> before = Application->HintWindow();
        hint.SetActive(true);
        QVERIFY(before.isNull());
        QCOMPARE(WindowSettings(), &hint.Settings());
    }

    void deactivationRestoresTheStandardClassWhateverWasInstalled() {
        TBalloonHint hint(nullptr);
        HintWindowClass = &TBalloonWindow::staticMetaObject;
        hint.SetActive(false);
        QCOMPARE(HintWindowClass, &THintWindow::staticMetaObject);
    }

    void inDesignModeActiveLeavesTheApplicationAlone() {
        TBalloonHint hint(nullptr);
        hint.SetDesigning(true);
        QPointer<THintWindow> window = Application->HintWindow();
        hint.SetActive(false);
        QVERIFY(!hint.Active());
        QCOMPARE(window.data(), Application->HintWindow());
        QCOMPARE(HintWindowClass, &TBalloonHintWindow::staticMetaObject);
        hint.SetDesigning(false);
        hint.SetActive(false);
    }

    void theFormDescriptionLeavesOutWhatHoldsItsFormDefault_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("written");
        const QStringList always{"BorderColor", "Color", "Font", "MaxWidth", "Operation", "Position", "ShadowDepth"};
        QTest::newRow("default component") << false << (always + QStringList{"Shape", "Active"});
        QTest::newRow("shadow style and style changed")
            << true << (always + QStringList{"ShadowStyle", "Shape", "Style", "Active"});
    }
    void theFormDescriptionLeavesOutWhatHoldsItsFormDefault() {
        QFETCH(bool, changed);
        QFETCH(QStringList, written);
        TBalloonHint hint(nullptr);
        if (changed) {
            hint.SetShadowStyle(ssSolid);
            hint.SetStyle(hsCustom);
        }
        QCOMPARE(WrittenProperties(WriteComponent(hint)), written);
    }

    void theMainWindowsComponentIsWrittenAsStored() {
        TBalloonHint hint(nullptr);
        hint.setObjectName(QStringLiteral("BalloonHint1"));
        hint.SetColor(8454143);
        TFont font;
        font.SetName(QStringLiteral("System"));
        font.SetHeight(-17);
        hint.SetFont(&font);
        hint.SetPosition(bpBelowRight);
        const QString form = WriteComponent(hint);
        QVERIFY(form.startsWith(QStringLiteral("<object class=\"TBalloonHint\" name=\"BalloonHint1\">")));
        for (const char* part :
             {"<property name=\"Color\">\n        <number>8454143</number>", "<family>System</family>",
              "<height>-17</height>", "<color>-9</color>", "<bold>false</bold>",
              "<property name=\"Position\">\n        <enum>bpBelowRight</enum>",
              "<property name=\"Active\">\n        <bool>true</bool>"})
            QVERIFY2(form.contains(QLatin1String(part)), part);
    }

    void destructionLeavesNoSettingsAndTheStandardWindow() {
        auto hint = std::make_unique<TBalloonHint>(nullptr);
        hint.reset();
        QVERIFY(ActiveBalloonSettings.expired());
        QCOMPARE(Application->HintWindow()->metaObject(), &THintWindow::staticMetaObject);
    }

    void aWindowOutlivingItsComponentShowsAsTheStandardWindow() {
        auto hint = std::make_unique<TBalloonHint>(nullptr);
        TBalloonHintWindow window(nullptr);
        QCOMPARE(window.Settings().get(), &hint->Settings());
        hint.reset();
        QVERIFY(!window.Settings());
        window.ActivateHint(window.CalcHintRect(QStringLiteral("Encore là")), QStringLiteral("Encore là"));
        QVERIFY(!window.grab().isNull());
    }

    void withSeveralComponentsTheNewestSettingsAreReadUntilOneGoes() {
        auto first = std::make_unique<TBalloonHint>(nullptr);
        auto second = std::make_unique<TBalloonHint>(nullptr);
        QCOMPARE(WindowSettings(), &second->Settings());
        first.reset();
        second->SetActive(true);
        QCOMPARE(Application->HintWindow()->metaObject(), &TBalloonHintWindow::staticMetaObject);
        QVERIFY(!WindowSettings());
        second.reset();
    }

    void restingOverAncienShowsItsHintInABalloonWindow() {
        TBalloonHint hint(nullptr);
        QWidget form;
        auto* ancien = new QLineEdit(&form);
        ancien->setObjectName(QStringLiteral("Ancien"));
        (new QVBoxLayout(&form))->addWidget(ancien);
        SetControlHint(ancien, QStringLiteral("Ancien numéro\rà huit chiffres"));
        SetControlShowHint(ancien, true);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        RestMouseOver(ancien);
        auto* window = qobject_cast<TBalloonHintWindow*>(Application->HintWindow());
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->objectName(), QLatin1String(kHintWindowName));
        QCOMPARE(window->Caption(), QStringLiteral("Ancien numéro\rà huit chiffres"));
        const QFontMetrics metrics(window->CanvasFont().ToQFont());
        QVERIFY(window->height() >= 2 * metrics.height());
        QTest::mouseClick(ancien, Qt::LeftButton);
        QVERIFY(!window->isVisible());
    }
};

TERNAVEL_APPLICATION_TEST_MAIN(TestBalloonHint, StartBalloonUnits)
#include "balloonhint_test.moc"
