// The real program opening a file as the Fichier button, a drop or the
// command line opens it, once its main window is first painted: writes
// "window ID" (the main window's X window, for a watchdog to ping), waits,
// answering its window meanwhile, for a line on standard input, opens the
// file and, once its preview has read it all and is drawn, writes
// "previewed MS IDLE PEAK": the milliseconds from the opening, and the peak
// resident memory in KiB before the opening and after the preview. Then it
// closes the box and ends.
//   ternavel_filepreviewprobe FILE
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/dialogue.h"
#include "app/filepreviewing.h"
#include "app/previewbox.h"
#include "app/program.h"
#include "firstpaint.h"
#include "platform/application.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point opened;
long idleKb = 0;
QString file;

long PeakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void Open() {
    idleKb = PeakKb();
    opened = Clock::now();
    PreviewFiles({file});
    QCoreApplication::quit();
}

void Announce() {
    std::printf("window %llu\n", static_cast<unsigned long long>(Principale->winId()));
    std::fflush(stdout);
    SetModalHook([](TForm& form) {
        QObject::connect(static_cast<TPreviewBox*>(&form), &TPreviewBox::OnPreviewed, &form, [&form] {
            // Complete once shown, its lists laid out and drawn.
            form.repaint();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - opened).count();
            std::printf("previewed %.3f %ld %ld\n", ms, idleKb, PeakKb());
            std::fflush(stdout);
            form.close();
        });
    });
    auto* go = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, Principale);
    QObject::connect(go, &QSocketNotifier::activated, go, [go] {
        char line[8];
        [[maybe_unused]] const ssize_t read = ::read(STDIN_FILENO, line, sizeof line);
        go->setEnabled(false);
        Open();
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    file = QString::fromLocal8Bit(argv[1]);
    CallOnFirstPaint(&Announce);
    int programArgc = 1;
    return TernavelProgram(programArgc, argv);
}
