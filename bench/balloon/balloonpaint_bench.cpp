// A paint of the balloon showing each of the program's own hints, at the
// size it takes for it, against a paint of the standard hint window showing
// the same hint at its own size: the program started as the user starts it,
// the hint made due on its control, then the shown window repainted as the
// window system asks. Each benchmark runs in a fresh process, offscreen and
// under a virtual X server of its own; the ratio is the median of the five
// hints' ratios. The balloon is timed over the captured pixels, and offscreen
// also translucent, as where the desktop composites.
#include <QApplication>
#include <benchmark/benchmark.h>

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
#include "support/malloccounter.h"
#include "support/median.h"

namespace {

const std::string kBalloon = "BM_BalloonPaint/";
const std::string kTranslucent = "BM_BalloonPaintTranslucent/";
const std::string kStandard = "BM_StandardHintPaint/";

void BM_HintPaint(benchmark::State& state, const QString& control) {
    QWidget* target = Principale->findChild<QWidget*>(control);
    THintPaintSeen shown;
    SendHintDue(target);
    shown.Wait();
    THintWindow* window = Application->HintWindow();
    const std::size_t blocks = MallocCount();
    for (auto _ : state) window->repaint();
    state.counters["allocations"] = double(MallocCount() - blocks) / double(state.iterations());
    state.counters["width"] = window->width();
    state.counters["height"] = window->height();
    Application->CancelHint();
}

int RunChild(int& argc, char** argv, const std::string& name) {
    return RunTernavel(argc, argv, [&] {
        if (name.starts_with(kStandard)) Principale->BalloonHint1->SetActive(false);
        if (name.starts_with(kTranslucent)) DesktopCompositesProc = [] { return true; };
        ShowExposed(Principale);
        ParkCursorOn(Principale);
        for (const TFormHint& hint : MainFormHints())
            for (const std::string& family : {kBalloon, kTranslucent, kStandard})
                benchmark::RegisterBenchmark((family + hint.control.toStdString()).c_str(), &BM_HintPaint,
                                             hint.control);
        RunChildBenchmark(argc, argv);
        return 0;
    });
}

void PrintRatio(const TEnvironment& env, const std::string& family, const char* platform, const char* suffix) {
    std::printf("paint of each hint shown, %s, each in a fresh process (median of its runs):\n", platform);
    std::vector<double> ratios;
    for (const TFormHint& hint : MainFormHints()) {
        const std::string control = hint.control.toStdString();
        TChildFigures balloon = RunInChild(family + control, env);
        TChildFigures standard = RunInChild(kStandard + control, env);
        ratios.push_back(balloon.ns / standard.ns);
        std::printf("  %-12s balloon %3.0f x %3.0f %6.1f us %4.1f allocations, standard %3.0f x %3.0f %6.1f us %4.1f "
                    "allocations, ratio %.2f\n",
                    control.c_str(), balloon.counters["width"], balloon.counters["height"], balloon.ns / 1000,
                    balloon.counters["allocations"], standard.counters["width"], standard.counters["height"],
                    standard.ns / 1000, standard.counters["allocations"], ratios.back());
    }
    std::printf("balloon paint ratio over standard hint window%s: %.2f\n", suffix, Median(ratios));
}

}  // namespace

int main(int argc, char** argv) {
    return RunBalloonBench(argc, argv, {RunChild, PrintRatio, kBalloon, kTranslucent});
}
