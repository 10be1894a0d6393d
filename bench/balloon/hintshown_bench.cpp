// From a hint being due to its window painted, through the whole path: the
// program started as the user starts it, its hint machinery taking the
// tool-tip event of a control (the standard rectangle reckoned, then the
// balloon activated, sized, placed, shown and painted), against Qt's own
// tooltip taking the same event for a widget with the same text. The
// captions alternate over the program's five hints, so that every showing
// sizes anew. Each benchmark runs in a fresh process, offscreen and under a
// virtual X server of its own; offscreen, the balloon also translucent, as
// where the desktop composites.
#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "app/dialogue.h"
#include "app/program.h"
#include "balloon/syshint.h"
#include "balloonbenchmain.h"
#include "hintdue.h"
#include "platform/application.h"
#include "platform/hintwindow.h"
#include "support/childbench.h"
#include "support/formhints.h"
#include "support/median.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kBalloon = "BM_BalloonHintShown";
const std::string kTranslucent = "BM_BalloonHintShownTranslucent";
const std::string kQt = "BM_QtToolTipShown";
// Eight showings of each of the five hints.
constexpr int kShowings = 40;
constexpr int kPairs = 5;

// Times one showing per iteration, the hint of the next control each time;
// hide puts the hint away again, untimed.
template <typename Hide>
void TimeShowings(benchmark::State& state, const std::vector<QWidget*>& controls, Hide hide) {
    THintPaintSeen paint;
    std::size_t next = 0;
    for (auto _ : state) {
        QWidget* control = controls[next++ % controls.size()];
        paint.Reset();
        const Clock::time_point due = Clock::now();
        SendHintDue(control);
        paint.Wait();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - due).count());
        hide();
    }
}

void BM_BalloonHintShown(benchmark::State& state) {
    std::vector<QWidget*> controls;
    for (const TFormHint& hint : MainFormHints()) controls.push_back(Principale->findChild<QWidget*>(hint.control));
    TimeShowings(state, controls, [] {
        Application->CancelHint();
        QCoreApplication::processEvents();
    });
}

// Plain widgets with the hints as tool tips, in a window of their own.
class TToolTipWindow : public QWidget {
public:
    TToolTipWindow() {
        auto* layout = new QVBoxLayout(this);
        for (const TFormHint& hint : MainFormHints()) {
            auto* control = new QWidget(this);
            control->setMinimumSize(200, 30);
            control->setToolTip(HintDisplayText(hint.text));
            layout->addWidget(control);
            controls.push_back(control);
        }
    }
    std::vector<QWidget*> controls;
};

// A click hides Qt's tip at once, and its next showing makes a new one, as
// after the tip has timed out.
void BM_QtToolTipShown(benchmark::State& state) {
    TToolTipWindow window;
    ShowExposed(&window);
    ParkCursorOn(&window);
    TimeShowings(state, window.controls, [&window] {
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), window.mapToGlobal(QPointF(1, 1)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &click);
        while (QToolTip::isVisible()) QCoreApplication::processEvents();
    });
}

void Register() {
    for (const std::string& balloon : {kBalloon, kTranslucent})
        benchmark::RegisterBenchmark(balloon.c_str(), &BM_BalloonHintShown)->Iterations(kShowings)->UseManualTime();
    benchmark::RegisterBenchmark(kQt.c_str(), &BM_QtToolTipShown)->Iterations(kShowings)->UseManualTime();
}

int RunChild(int& argc, char** argv, const std::string& name) {
    Register();
    if (name == kQt) {
        QApplication app(argc, argv);
        RunChildBenchmark(argc, argv);
        return 0;
    }
    return RunTernavel(argc, argv, [&] {
        if (name == kTranslucent) DesktopCompositesProc = [] { return true; };
        ShowExposed(Principale);
        ParkCursorOn(Principale);
        RunChildBenchmark(argc, argv);
        return 0;
    });
}

// Pairs of children one after the other, so that a burst of load on a shared
// machine falls on one pair rather than on one side of the comparison.
void PrintRatio(const TEnvironment& env, const std::string& family, const char* platform, const char* suffix) {
    std::vector<double> balloon, qt, ratios;
    for (int pair = 0; pair < kPairs; ++pair) {
        balloon.push_back(RunInChild(family, env).ns);
        qt.push_back(RunInChild(kQt, env).ns);
        ratios.push_back(balloon.back() / qt.back());
    }
    std::printf("hint shown, %s, mean showing (median of the child's runs of %d, median of %d pairs of children): "
                "balloon %.1f us, Qt tooltip %.1f us\n",
                platform, kShowings, kPairs, Median(balloon) / 1000, Median(qt) / 1000);
    std::printf("hint shown ratio over Qt tooltip%s: %.2f\n", suffix, Median(ratios));
}

}  // namespace

int main(int argc, char** argv) {
    return RunBalloonBench(argc, argv, {RunChild, PrintRatio, kBalloon, kTranslucent});
}
