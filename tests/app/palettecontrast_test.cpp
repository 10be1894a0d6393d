// Every text of the main window and of a balloon reads against what lies
// behind it, and every focus mark and frame edge stands out, in whatever
// palette the desktop gives: run in the standard light one, in qt6ct's darker
// scheme and in Adwaita-Dark (CTest sets the environment; PALETTE_WINDOW is
// the window colour the palette must have, so that a theme that failed to load
// is not taken for the light one). Measured from drawn pixels: a text against
// the same place drawn without it, a focus mark against the same place
// without the focus, a frame edge against the window beside it.
#include <QApplication>
#include <QRadioButton>
#include <QtTest>

#include "app/about.h"
#include "app/dialogue.h"
#include "app/program.h"
#include "balloon/balloonwindow.h"
#include "platform/application.h"
#include "platform/contrast.h"
#include "support/nohintleft.h"
#include "support/restmouse.h"

namespace {

// Graphics and focus marks, as the accessibility guidelines ask of them.
constexpr double kMarkContrast = 3.0;

QImage GrabForm() {
    QApplication::processEvents();
    QImage image = Principale->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

QRect DeviceRect(QWidget* control, const QRect& logical) {
    const qreal ratio = Principale->devicePixelRatioF();
    const QRect onForm(control->mapTo(Principale, logical.topLeft()), logical.size());
    return QRect((onForm.topLeft() * ratio), (onForm.size() * ratio));
}

// The strongest contrast between a pixel of `with` and the same pixel of
// `without`, within area: what a change adds, against what it covers. 1 where
// nothing changed.
double ChangeContrast(const QImage& with, const QImage& without, const QRect& area) {
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                strongest = std::max(strongest, ContrastRatio(with.pixelColor(x, y), without.pixelColor(x, y)));
    return strongest;
}

// The contrast of a control's text: the form drawn as it is, then with the
// text taken away by clear, then restore.
template <class Clear, class Restore>
double TextContrast(QWidget* control, Clear clear, Restore restore) {
    const QImage with = GrabForm();
    clear();
    const QImage without = GrabForm();
    restore();
    return ChangeContrast(with, without, DeviceRect(control, control->rect()));
}

double CaptionContrast(QAbstractButton* control) {
    const QString caption = control->text();
    return TextContrast(control, [&] { control->setText(QString()); }, [&] { control->setText(caption); });
}

// Without its glyph, which would move to the middle as the caption goes.
double ButtonCaptionContrast(TBitBtn* button) {
    const TPicture glyph = button->Glyph();
    button->SetGlyph(TPicture());
    const double contrast = CaptionContrast(button);
    button->SetGlyph(glyph);
    return contrast;
}

double LabelContrast(QLabel* label) {
    const QString caption = label->text();
    return TextContrast(label, [&] { label->setText(QString()); }, [&] { label->setText(caption); });
}

double EditContrast(QLineEdit* box) {
    const QString text = box->text();
    const QSignalBlocker quiet(box);
    return TextContrast(box, [&] { box->setText(QString()); }, [&] { box->setText(text); });
}

double GroupCaptionContrast(QGroupBox* group) {
    const QString title = group->title();
    return TextContrast(group, [&] { group->setTitle(QString()); }, [&] { group->setTitle(title); });
}

// The contrast of control's focus mark: the form with the focus on control,
// then on away.
double FocusContrast(QWidget* control, QWidget* away) {
    control->setFocus(Qt::TabFocusReason);
    const QImage with = GrabForm();
    away->setFocus(Qt::TabFocusReason);
    const QImage without = GrabForm();
    return ChangeContrast(with, without, DeviceRect(control, control->rect()));
}

enum class TEdge { Top, Left, Bottom, Right };

// The strongest contrast of the frame's lines along one edge (the two device
// pixels at the edge) with the window's colour.
double EdgeContrast(QWidget* frame, TEdge edge) {
    const QImage shot = GrabForm();
    const QRect all = DeviceRect(frame, frame->rect());
    const int depth = 2;
    const QRect band = edge == TEdge::Top      ? QRect(all.left() + depth, all.top(), all.width() - 2 * depth, depth)
                       : edge == TEdge::Left   ? QRect(all.left(), all.top() + depth, depth, all.height() - 2 * depth)
                       : edge == TEdge::Bottom ? QRect(all.left() + depth, all.bottom() - depth + 1,
                                                       all.width() - 2 * depth, depth)
                                               : QRect(all.right() - depth + 1, all.top() + depth, depth,
                                                       all.height() - 2 * depth);
    const QColor window = Principale->palette().color(QPalette::Window);
    double weakest = 21;
    // Along the edge the weakest place counts: a gap there opens the frame.
    for (int along = 0; along < std::max(band.width(), band.height()); along += 7) {
        double strongest = 1;
        for (int across = 0; across < depth; ++across) {
            const QPoint at = band.width() > band.height() ? QPoint(band.left() + along, band.top() + across)
                                                           : QPoint(band.left() + across, band.top() + along);
            strongest = std::max(strongest, ContrastRatio(shot.pixelColor(at), window));
        }
        weakest = std::min(weakest, strongest);
    }
    return weakest;
}

// The contrast of a shown balloon's caption with its fill, within the
// caption's rectangle, where nothing else is drawn.
double BalloonContrast(QWidget* control) {
    RestMouseOver(control);
    auto* balloon = qobject_cast<TBalloonWindow*>(Application->HintWindow());
    if (!balloon || !QTest::qWaitFor([&] { return balloon->isVisible(); })) return 0;
    QImage shot = balloon->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = balloon->devicePixelRatioF();
    const Rect text = balloon->CalcBalloonLayout().TextRect;
    const QRect area(QPoint(text.left, text.top) * ratio, QPoint(text.right, text.bottom) * ratio - QPoint(1, 1));
    const QColor fill = shot.pixelColor(area.topLeft() - QPoint(2, 2));
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(shot.pixelColor(x, y), fill));
    Application->CancelHint();
    QTest::mouseMove(Principale->Label2, Principale->Label2->rect().center());
    return strongest;
}

using TMeasure = std::function<double()>;

}  // namespace

Q_DECLARE_METATYPE(TMeasure)

class TestPaletteContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Principale->show();
        QVERIFY(QTest::qWaitForWindowActive(Principale));
        QTRY_VERIFY(AboutBox);
        const QString window = qEnvironmentVariable("PALETTE_WINDOW");
        if (!window.isEmpty())
            QCOMPARE(QApplication::palette().color(QPalette::Window).name(), window);
        QTest::keyClicks(Principale->Ancien, QStringLiteral("45 67 89 01"));
        // As once the user has moved the focus with the keyboard, when styles
        // start to mark it.
        Principale->setAttribute(Qt::WA_KeyboardFocusChange);
    }

    void cleanup() { VerifyNoHintLeft(); }

    void everyTextReads_data() {
        QTest::addColumn<TMeasure>("measure");
        TPrincipale* f = Principale;
        QTest::newRow("Label1") << TMeasure([f] { return LabelContrast(f->Label1); });
        QTest::newRow("Label2") << TMeasure([f] { return LabelContrast(f->Label2); });
        QTest::newRow("group caption") << TMeasure([f] { return GroupCaptionContrast(f->OrigineGroup); });
        QTest::newRow("Ile-de-France") << TMeasure([f] { return CaptionContrast(f->OrigineGroup->Button(0)); });
        QTest::newRow("Province") << TMeasure([f] { return CaptionContrast(f->OrigineGroup->Button(1)); });
        QTest::newRow("Ancien's text") << TMeasure([f] { return EditContrast(f->Ancien); });
        QTest::newRow("Nouveau's text") << TMeasure([f] { return EditContrast(f->Nouveau); });
        QTest::newRow("Fermer") << TMeasure([f] { return ButtonCaptionContrast(f->Fermer); });
        QTest::newRow("Apropos") << TMeasure([f] { return ButtonCaptionContrast(f->Apropos); });
        QTest::newRow("Fichier") << TMeasure([f] { return ButtonCaptionContrast(f->Fichier); });
        QTest::newRow("balloon") << TMeasure([f] { return BalloonContrast(f->Ancien); });
    }
    void everyTextReads() {
        QFETCH(TMeasure, measure);
        const double contrast = measure();
        qInfo("%s: %.2f:1", QTest::currentDataTag(), contrast);
        QVERIFY2(contrast >= kReadableContrast, qPrintable(QString::number(contrast, 'f', 2)));
    }

    void everyFocusMarkAndFrameEdgeStandsOut_data() {
        QTest::addColumn<TMeasure>("measure");
        TPrincipale* f = Principale;
        QTest::newRow("Ancien's focus") << TMeasure([f] { return FocusContrast(f->Ancien, f->Fermer); });
        QTest::newRow("Nouveau's focus") << TMeasure([f] { return FocusContrast(f->Nouveau, f->Fermer); });
        QTest::newRow("Province's focus")
            << TMeasure([f] { return FocusContrast(f->OrigineGroup->Button(1), f->Ancien); });
        QTest::newRow("Fermer's focus") << TMeasure([f] { return FocusContrast(f->Fermer, f->Ancien); });
        QTest::newRow("Apropos's focus") << TMeasure([f] { return FocusContrast(f->Apropos, f->Ancien); });
        QTest::newRow("Fichier's focus") << TMeasure([f] { return FocusContrast(f->Fichier, f->Ancien); });
        QTest::newRow("frame, top") << TMeasure([f] { return EdgeContrast(f->Encadre, TEdge::Top); });
        QTest::newRow("frame, left") << TMeasure([f] { return EdgeContrast(f->Encadre, TEdge::Left); });
        QTest::newRow("frame, bottom") << TMeasure([f] { return EdgeContrast(f->Encadre, TEdge::Bottom); });
        QTest::newRow("frame, right") << TMeasure([f] { return EdgeContrast(f->Encadre, TEdge::Right); });
    }
    void everyFocusMarkAndFrameEdgeStandsOut() {
        QFETCH(TMeasure, measure);
        const double contrast = measure();
        qInfo("%s: %.2f:1", QTest::currentDataTag(), contrast);
        QVERIFY2(contrast >= kMarkContrast, qPrintable(QString::number(contrast, 'f', 2)));
    }
};

// The program as main starts it, this test in place of its message loop.
int main(int argc, char** argv) {
    return RunTernavel(argc, argv, [&] {
        TestPaletteContrast test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "palettecontrast_test.moc"
