// From a hint being due to its window painted: the balloon (ActivateHint up
// to the end of its paint) against Qt's own tooltip showing the same text,
// on the headless platform; the balloon over the captured pixels, and
// translucent as where the desktop composites.
#include <QApplication>
#include <QToolTip>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "balloon/balloonhint.h"
#include "balloon/balloonhintwindow.h"
#include "balloon/balloonunits.h"
#include "balloon/syshint.h"
#include "platform/application.h"
#include "platform/exitprocs.h"
#include "support/timesreporter.h"

using namespace BalloonTypes;

namespace {

// Qt's tooltip takes a while to hide: few showings, the same for both.
constexpr int kShowings = 40;

const QString kHint = QStringLiteral(
    "Entrez l'ancien numéro, le nouveau sera affiché directement dans la zone en dessous.\r"
    "Le programme ne tient compte que des chiffres.");

// Notes that a window was sent a paint; the paint is over once the event
// loop returns from delivering it.
class TPaintSeen final : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) seen = true;
        return false;
    }
};

void ProcessUntilPainted(TPaintSeen& paint) {
    while (!paint.seen) QCoreApplication::processEvents();
}

void ShowHints(benchmark::State& state) {
    TBalloonHint hint(nullptr);
    hint.SetPosition(bpBelowRight);
    THintWindow* window = Application->HintWindow();
    TPaintSeen paint;
    window->installEventFilter(&paint);
    for (auto _ : state) {
        paint.seen = false;
        window->ActivateHint(QRect(), kHint);
        ProcessUntilPainted(paint);
        state.PauseTiming();
        Application->CancelHint();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_BalloonHintShown(benchmark::State& state) { ShowHints(state); }
BENCHMARK(BM_BalloonHintShown)->Iterations(kShowings);

void BM_BalloonHintShownTranslucent(benchmark::State& state) {
    const TDesktopCompositesProc composites = DesktopCompositesProc;
    DesktopCompositesProc = [] { return true; };
    ShowHints(state);
    DesktopCompositesProc = composites;
}
BENCHMARK(BM_BalloonHintShownTranslucent)->Iterations(kShowings);

void HideToolTip() {
    QToolTip::hideText();
    while (QToolTip::isVisible()) QCoreApplication::processEvents();
}

// Qt's tooltip label is made on its first showing, here before timing, and
// hides a while after it is told to; the filter sees every window's paints,
// the label's among them.
void BM_QtToolTipShown(benchmark::State& state) {
    QToolTip::showText(QPoint(100, 100), HintDisplayText(kHint));
    HideToolTip();
    TPaintSeen paint;
    qApp->installEventFilter(&paint);
    for (auto _ : state) {
        paint.seen = false;
        QToolTip::showText(QPoint(100, 100), HintDisplayText(kHint));
        ProcessUntilPainted(paint);
        state.PauseTiming();
        HideToolTip();
        state.ResumeTiming();
    }
    qApp->removeEventFilter(&paint);
}
BENCHMARK(BM_QtToolTipShown)->Iterations(kShowings);

// The headless platform cannot raise windows and says so at every showing.
void DropHeadlessNotices(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support"))) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&DropHeadlessNotices);
    TApplication application(argc, argv);
    StartBalloonUnits();
    TTimesReporter reporter;
    RunBenchmarks(argc, argv, reporter);
    PrintRatio(reporter, "hint shown ratio over Qt tooltip", "BM_BalloonHintShown", "BM_QtToolTipShown");
    PrintRatio(reporter, "hint shown ratio over Qt tooltip, translucent", "BM_BalloonHintShownTranslucent",
               "BM_QtToolTipShown");
    RunExitProcs();
    return 0;
}
