// The program against plain Qt: a key press in the old-number box until the
// new-number box is repainted, against two bare line edits; start-up to the
// first painted main window, and peak memory, against a minimal Qt program
// with the same controls, offscreen and, for start-up, also under a virtual X
// server of the benchmark's own. Figures only; nothing here fails on a time.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dialogue.h"
#include "app/program.h"
#include "firstpaint.h"
#include "support/childprocess.h"
#include "support/median.h"
#include "support/xvfbserver.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStartRuns = 31;
constexpr int kKeyRounds = 10;
constexpr int kKeysPerRound = 2000;

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) sum += value;
    return sum / static_cast<double>(values.size());
}

// ---- Start-up and memory, each probe a child process ----

struct TProbeRun {
    double startMs = 0;
    double peakKb = 0;
};

// Starts the probe in env, times it until it says it has painted, and takes
// its peak resident size once it has ended.
TProbeRun RunProbe(const std::string& path, const TEnvironment& env) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) std::exit(2);
    const Clock::time_point started = Clock::now();
    const pid_t pid = StartChild(path, {}, env, {{out[1], STDOUT_FILENO}});
    close(out[1]);
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') {
    }
    const Clock::time_point painted = Clock::now();
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (c != '\n' || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not report its first paint\n", path.c_str());
        std::exit(2);
    }
    return {std::chrono::duration<double, std::milli>(painted - started).count(),
            static_cast<double>(usage.ru_maxrss)};
}

struct TProbeFigures {
    std::vector<double> startMs;
    std::vector<double> peakKb;
};

void AddRun(TProbeFigures& figures, const TProbeRun& run) {
    figures.startMs.push_back(run.startMs);
    figures.peakKb.push_back(run.peakKb);
}

// ---- Keystrokes, in this process, inside the real program ----

// Takes over the target's paint events to note when each has run.
class TPaintStamp : public QObject {
public:
    explicit TPaintStamp(QWidget* target) : target_(target) { target_->installEventFilter(this); }
    ~TPaintStamp() override { target_->removeEventFilter(this); }

    void Reset() { painted_ = false; }
    bool Painted() const { return painted_; }
    Clock::time_point At() const { return at_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != target_ || event->type() != QEvent::Paint) return false;
        static_cast<QObject*>(target_)->event(event);
        at_ = Clock::now();
        painted_ = true;
        return true;
    }

private:
    QWidget* target_;
    bool painted_ = false;
    Clock::time_point at_;
};

// A number typed, then deleted, over and over: every key changes the text.
QKeyEvent KeyNumber(int index) {
    static const char digits[] = "45678901";
    const int step = index % 16;
    if (step >= 8) return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    const char digit = digits[step];
    return QKeyEvent(QEvent::KeyPress, Qt::Key_0 + (digit - '0'), Qt::NoModifier, QString(QChar(digit)));
}

void WaitForPaint(TPaintStamp& stamp) {
    while (!stamp.Painted()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Focus(QLineEdit* source) {
    source->window()->activateWindow();
    source->setFocus();
    QApplication::processEvents();
}

// Nanoseconds from each key press sent to `source` until `target` is painted.
void TimeKeys(QLineEdit* source, QLineEdit* target, std::vector<double>& ns) {
    TPaintStamp stamp(target);
    Focus(source);
    for (int i = 0; i < kKeysPerRound; ++i) {
        QKeyEvent key = KeyNumber(i);
        stamp.Reset();
        const Clock::time_point pressed = Clock::now();
        QApplication::sendEvent(source, &key);
        WaitForPaint(stamp);
        ns.push_back(std::chrono::duration<double, std::nano>(stamp.At() - pressed).count());
    }
    source->clear();
}

// The yardstick: two plain line edits of the same sizes and fonts, the second
// as disabled as the new-number box, a slot copying the text across; what
// differs is the program's own work.
class TBarePair : public QWidget {
public:
    TBarePair() {
        resize(Principale->size());
        source.setGeometry(Principale->Ancien->geometry());
        target.setGeometry(Principale->Nouveau->geometry());
        source.setFont(Principale->Ancien->font());
        target.setFont(Principale->Nouveau->font());
        target.setEnabled(false);
        connect(&source, &QLineEdit::textChanged, &target, [this](const QString& text) {
            target.setText(text);
            target.repaint();
        });
    }
    QLineEdit source{this};
    QLineEdit target{this};
};

std::vector<double> ternavelKeyNs;
std::vector<double> bareKeyNs;

void MeasureKeystrokes() {
    TBarePair bare;
    TPaintStamp firstPaint(&bare.target);
    bare.show();
    WaitForPaint(firstPaint);
    for (int round = 0; round < kKeyRounds; ++round) {
        TimeKeys(Principale->Ancien, Principale->Nouveau, ternavelKeyNs);
        TimeKeys(&bare.source, &bare.target, bareKeyNs);
    }
    QApplication::quit();
}

// The median of the ratios of runs taken side by side, so that a burst of load
// on the shared machine moves a few pairs rather than one side.
double PairedRatio(const std::vector<double>& program, const std::vector<double>& yardstick) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < program.size() && i < yardstick.size(); ++i) ratios.push_back(program[i] / yardstick[i]);
    return Median(ratios);
}

// A median for each round of keys.
std::vector<double> RoundMedians(const std::vector<double>& ns) {
    std::vector<double> medians;
    for (std::size_t at = 0; at + kKeysPerRound <= ns.size(); at += kKeysPerRound)
        medians.push_back(Median({ns.begin() + static_cast<std::ptrdiff_t>(at),
                                  ns.begin() + static_cast<std::ptrdiff_t>(at + kKeysPerRound)}));
    return medians;
}

void PrintRatio(const char* what, double ratio) { std::printf("%s: %.2f\n", what, ratio); }

struct TStartUp {
    TProbeFigures ternavel;
    TProbeFigures minimal;
};

TStartUp CompareStartUp(const TEnvironment& env) {
    const std::filesystem::path here = std::filesystem::path(SelfPath()).parent_path();
    const std::string ternavelProbe = (here / "ternavel_startprobe").string();
    const std::string minimalProbe = (here / "minimal_startprobe").string();
    RunProbe(ternavelProbe, env);  // warms the file cache for both
    RunProbe(minimalProbe, env);
    TStartUp figures;
    for (int run = 0; run < kStartRuns; ++run) {
        AddRun(figures.ternavel, RunProbe(ternavelProbe, env));
        AddRun(figures.minimal, RunProbe(minimalProbe, env));
    }
    return figures;
}

void PrintStartUp(const TStartUp& figures, const char* platform) {
    std::printf("start-up to first paint, %s, median of %d runs: ternavel %.2f ms, minimal Qt %.2f ms\n", platform,
                kStartRuns, Median(figures.ternavel.startMs), Median(figures.minimal.startMs));
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::printf("platform: %s\n", std::getenv("QT_QPA_PLATFORM"));

    const TStartUp offscreen = CompareStartUp({});
    PrintStartUp(offscreen, std::getenv("QT_QPA_PLATFORM"));
    std::printf("peak resident memory, median: ternavel %.0f KiB, minimal Qt %.0f KiB\n",
                Median(offscreen.ternavel.peakKb), Median(offscreen.minimal.peakKb));
    TStartUp x11;
    {
        const TXvfbServer server;
        x11 = CompareStartUp(server.Environment());
    }
    PrintStartUp(x11, "X11 (Xvfb)");

    CallOnFirstPaint(&MeasureKeystrokes);
    TernavelProgram(argc, argv);
    std::printf("key press to repainted new-number box, %zu keys: ternavel median %.0f ns (mean %.0f), "
                "bare line edits median %.0f ns (mean %.0f)\n",
                ternavelKeyNs.size(), Median(ternavelKeyNs), Mean(ternavelKeyNs), Median(bareKeyNs),
                Mean(bareKeyNs));

    PrintRatio("keystroke ratio over bare line edits", PairedRatio(RoundMedians(ternavelKeyNs), RoundMedians(bareKeyNs)));
    PrintRatio("start-up ratio over minimal Qt", PairedRatio(offscreen.ternavel.startMs, offscreen.minimal.startMs));
    PrintRatio("start-up ratio over minimal Qt under X11", PairedRatio(x11.ternavel.startMs, x11.minimal.startMs));
    PrintRatio("peak memory ratio over minimal Qt", PairedRatio(offscreen.ternavel.peakKb, offscreen.minimal.peakKb));
    return 0;
}
