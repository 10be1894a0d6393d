/*
 * Exercises the balloon component's properties and its hold on the application's hint window.
 * Creating or activating a component installs the balloon window class and remakes the window;
 * deactivating or destroying it brings the standard class back. The window reads its look from
 * settings the component owns and the window only observes, so several tests end a component early
 * and look at what the window is left with. These are process-wide globals, so the checks before
 * and after each test insist on the standard state. The last test drives the real path, from a
 * resting mouse to a visible balloon.
 */
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "balloon/balloonhint.h"
#include "balloon/balloonhintwindow.h"
#include "balloon/balloonunits.h"
#include "platform/controlhint.h"
#include "platform/formwriter.h"
#include "platform/hintwindow.h"
#include "support/applicationtestmain.h"
#include "support/balloonseams.h"
#include "support/nohintleft.h"
#include "support/nowindowshown.h"
#include "support/restmouse.h"
#include "support/statusfonts.h"
#include "support/writtenproperties.h"

using namespace BalloonTypes;

namespace {

// The settings the application's hint window reads, or null.
const TBalloonSettings* WindowSettings() {
    const auto* window = qobject_cast<TBalloonHintWindow*>(Application->HintWindow());
    return window ? window->Settings().get() : nullptr;
}

enum class TChoice { UseRegions, SystemStyle };

// Writes one enumerated property with a number that is none of its values.
using TOutOfRangeWrite = std::function<void(TBalloonHint&)>;
enum class TChange { None, ShadowStyleAndStyle };

}  // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace; the test
// tables need it to carry these types.
Q_DECLARE_METATYPE(TChoice)
Q_DECLARE_METATYPE(TChange)

class TestBalloonHint : public QObject {
    Q_OBJECT

private slots:
    // Each test starts without a component: the standard hint window, hidden.
    void init() {
        // Comparing meta-objects demands exactly this class, where a cast would also accept a
        // window derived from it.
        QCOMPARE(Application->HintWindow()->metaObject(), &THintWindow::staticMetaObject);
        QVERIFY(!Application->HintWindow()->isVisible());
    }
    // Runs after the test's local component has been destroyed, so a class or settings still
    // installed here were left behind by that component. The seams go back first because tests
    // replace the capability functions.
    void cleanup() {
        ResetBalloonSeams();
        QCOMPARE(HintWindowClass, &THintWindow::staticMetaObject);
        QVERIFY(ActiveBalloonSettings.expired());
        VerifyNoHintLeft();
        VerifyNoWindowShown();
    }

    void aComponentMadeInCodeHasItsInitialValuesAndSwitchesBalloonsOn() {
        // Set before the component is made, to show that its initial colour is taken from the
        // application and is not a constant.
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
        // The hint colour belongs to the application and would otherwise stay aqua for the tests
        // that follow.
        Application->SetHintColor(0x0080FFFF);
    }

    // A negative width is a fraction of the screen: -4 means a quarter, and on a screen 800 wide
    // -3 gives 266 pixels. The fraction is stored as written and only the settings hold pixels.
    // Positive widths are cut to the screen width when stored, so 5000 reads back as that width.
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

    // A cast can put any such number into an enumeration, so the setters have to check. The rows
    // begin with the first number past the last value, such as 4 for a position, and such a write
    // must be ignored, neither clamped nor reset.
    void enumeratedPropertiesKeepTheirValueWhenGivenNoneOfTheirType_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<TOutOfRangeWrite>("write");
        QTest::newRow("Position 4") << QByteArray("Position")
                                    << TOutOfRangeWrite([](TBalloonHint& h) { h.SetPosition(TBalloonPosition(4)); });
        QTest::newRow("Position 7") << QByteArray("Position")
                                    << TOutOfRangeWrite([](TBalloonHint& h) { h.SetPosition(TBalloonPosition(7)); });
        QTest::newRow("Position 255") << QByteArray("Position")
                                      << TOutOfRangeWrite([](TBalloonHint& h) { h.SetPosition(TBalloonPosition(255)); });
        QTest::newRow("Shape 2") << QByteArray("Shape")
                                 << TOutOfRangeWrite([](TBalloonHint& h) { h.SetShape(TBalloonShape(2)); });
        QTest::newRow("ShadowStyle 2") << QByteArray("ShadowStyle") << TOutOfRangeWrite([](TBalloonHint& h) {
                                               h.SetShadowStyle(TBalloonShadowStyle(2));
                                           });
        QTest::newRow("Operation 3") << QByteArray("Operation")
                                     << TOutOfRangeWrite([](TBalloonHint& h) { h.SetOperation(TBalloonOperation(3)); });
        QTest::newRow("Style 3") << QByteArray("Style")
                                 << TOutOfRangeWrite([](TBalloonHint& h) { h.SetStyle(THintStyle(3)); });
    }
    void enumeratedPropertiesKeepTheirValueWhenGivenNoneOfTheirType() {
        QFETCH(QByteArray, property);
        QFETCH(TOutOfRangeWrite, write);
        TBalloonHint hint(nullptr);
        // Each away from its initial value, so that a reset would show too.
        hint.SetPosition(bpBelowLeft);
        hint.SetShape(bsRectangle);
        hint.SetShadowStyle(ssSolid);
        hint.SetOperation(boNoShowMouseDown);
        hint.SetStyle(hsCustom);
        // Reading by property name lets one body serve properties of different types.
        const QVariant before = hint.property(property.constData());
        write(hint);
        QCOMPARE(hint.property(property.constData()), before);
    }

    // Regions need a window-shaping function and the system style needs a settings reader. Without
    // them the setter stores the default instead. Design mode lifts the condition for the system
    // style but not for regions.
    void unavailableChoicesFallBackToTheDefault_data() {
        QTest::addColumn<bool>("capable");
        QTest::addColumn<bool>("designing");
        QTest::addColumn<TChoice>("choice");
        QTest::addColumn<bool>("kept");
        QTest::newRow("regions without the capability") << false << false << TChoice::UseRegions << false;
        QTest::newRow("regions without the capability, designing") << false << true << TChoice::UseRegions << false;
        QTest::newRow("regions with the capability") << true << false << TChoice::UseRegions << true;
        QTest::newRow("system style without the capability") << false << false << TChoice::SystemStyle << false;
        QTest::newRow("system style without the capability, designing")
            << false << true << TChoice::SystemStyle << true;
        QTest::newRow("system style with the capability") << true << false << TChoice::SystemStyle << true;
    }
    void unavailableChoicesFallBackToTheDefault() {
        QFETCH(bool, capable);
        QFETCH(bool, designing);
        QFETCH(TChoice, choice);
        QFETCH(bool, kept);
        // A null function pointer is how a missing capability is expressed; the setters look at
        // these pointers, so they are set before the component is used.
        SetWindowRgnProc = capable ? [](QWidget*, const QRegion*, bool) {} : TSetWindowRgnProc{nullptr};
        RegQueryValueExProc = capable ? &ReadNoStatusFont : TRegQueryValueExProc{nullptr};
        TBalloonHint hint(nullptr);
        hint.SetDesigning(designing);
        if (choice == TChoice::SystemStyle) {
            hint.SetStyle(hsSystem);
            QCOMPARE(hint.Style(), kept ? hsSystem : hsDefault);
        } else {
            hint.SetOperation(boUseRegions);
            QCOMPARE(hint.Operation(), kept ? boUseRegions : boDefault);
        }
        // Choices that need no capability are accepted in each row, also after a fallback.
        hint.SetOperation(boNoShowMouseDown);
        hint.SetStyle(hsCustom);
        QCOMPARE(hint.Operation(), boNoShowMouseDown);
        QCOMPARE(hint.Style(), hsCustom);
        // Design mode keeps the component's hands off the application, so it ends before
        // destruction, and cleanup finds the standard class again.
        hint.SetDesigning(false);
    }

    // The desktop can say it has no hint font: the style still holds.
    void theSystemStyleHoldsOnTheOffscreenDesktop() {
        // Takes what the platform itself offers in place of a function supplied by the test.
        LookUpCapabilities();
        TBalloonHint hint(nullptr);
        hint.SetStyle(hsSystem);
        QCOMPARE(hint.Style(), hsSystem);
    }

    void activeSwitchesTheWindowClassAndRemakesTheWindow() {
        TBalloonHint hint(nullptr);
        hint.SetActive(false);
        QCOMPARE(Application->HintWindow()->metaObject(), &THintWindow::staticMetaObject);
        hint.SetActive(true);
        QCOMPARE(Application->HintWindow()->metaObject(), &TBalloonHintWindow::staticMetaObject);
        QPointer<THintWindow> before = Application->HintWindow();
        // Activating an active component is not skipped: the old window is destroyed, which
        // empties the guarded pointer, and a new one reads the same settings.
        hint.SetActive(true);
        QVERIFY(before.isNull());
        QCOMPARE(WindowSettings(), &hint.Settings());
    }

    void deactivationRestoresTheStandardClassWhateverWasInstalled() {
        TBalloonHint hint(nullptr);
        // Another class is put in behind the component's back, to show that deactivation sets the
        // standard class outright and does not restore a remembered one.
        HintWindowClass = &TBalloonWindow::staticMetaObject;
        hint.SetActive(false);
        QCOMPARE(HintWindowClass, &THintWindow::staticMetaObject);
    }

    void inDesignModeActiveLeavesTheApplicationAlone() {
        TBalloonHint hint(nullptr);
        hint.SetDesigning(true);
        QPointer<THintWindow> window = Application->HintWindow();
        // In design mode only the property changes: the same window object and the balloon class
        // stay in place.
        hint.SetActive(false);
        QVERIFY(!hint.Active());
        QCOMPARE(window.data(), Application->HintWindow());
        QCOMPARE(HintWindowClass, &TBalloonHintWindow::staticMetaObject);
        hint.SetDesigning(false);
        // The property is already false, yet this call does the switching that design mode held
        // back, so the globals are standard again for cleanup.
        hint.SetActive(false);
    }

    void theFormDescriptionLeavesOutWhatHoldsItsFormDefault_data() {
        QTest::addColumn<TChange>("change");
        QTest::addColumn<QStringList>("written");
        // Shape and Active are written even for an untouched component, while ShadowStyle and
        // Style appear only once changed. The lists are compared in order, so the sequence of
        // properties is fixed too.
        const QStringList always{"BorderColor", "Color", "Font", "MaxWidth", "Operation", "Position", "ShadowDepth"};
        QTest::newRow("default component") << TChange::None << (always + QStringList{"Shape", "Active"});
        QTest::newRow("shadow style and style changed")
            << TChange::ShadowStyleAndStyle << (always + QStringList{"ShadowStyle", "Shape", "Style", "Active"});
    }
    void theFormDescriptionLeavesOutWhatHoldsItsFormDefault() {
        QFETCH(TChange, change);
        QFETCH(QStringList, written);
        TBalloonHint hint(nullptr);
        if (change == TChange::ShadowStyleAndStyle) {
            hint.SetShadowStyle(ssSolid);
            hint.SetStyle(hsCustom);
        }
        QCOMPARE(WrittenPropertyNames(WriteComponent(hint)), written);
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
        // The parts include line breaks and indentation, so the layout of the description is
        // checked as well. The font's colour and weight are not set above and come from the font's
        // own initial values.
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
        // Made directly and not by the application, so it survives the component. It finds the
        // active settings on construction.
        TBalloonHintWindow window(nullptr);
        QCOMPARE(window.Settings().get(), &hint->Settings());
        hint.reset();
        QVERIFY(!window.Settings());
        // With its settings gone the window still has to measure, show and paint without reading
        // them.
        window.ActivateHint(window.CalcHintRect(QStringLiteral("Encore là")), QStringLiteral("Encore là"));
        QVERIFY(!window.grab().isNull());
    }

    // Destroying either component clears the active settings, even if they belong to the other.
    // Reactivating the survivor brings back the balloon class but not its settings, so the new
    // window has none to read. The class is checked first, because the null result would also come
    // from a window of another class.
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
        // The carriage return separates the hint's two lines; the height check below relies on it.
        SetControlHint(ancien, QStringLiteral("Ancien numéro\rà huit chiffres"));
        SetControlShowHint(ancien, true);
        form.show();
        form.activateWindow();
        // The form must be active before the mouse comes to rest.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        RestMouseOver(ancien);
        auto* window = qobject_cast<TBalloonHintWindow*>(Application->HintWindow());
        QVERIFY(window);
        // The hint appears after a delay, so its visibility is polled for.
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->objectName(), QLatin1String(kHintWindowName));
        QCOMPARE(window->Caption(), QStringLiteral("Ancien numéro\rà huit chiffres"));
        const QFontMetrics metrics(window->CanvasFont().ToQFont());
        QVERIFY(window->height() >= 2 * metrics.height());
        QTest::mouseClick(ancien, Qt::LeftButton);
        QVERIFY(!window->isVisible());
    }
};

TERNAVEL_APPLICATION_TEST_MAIN(TestBalloonHint, StartBalloonUnits())
#include "balloonhint_test.moc"
