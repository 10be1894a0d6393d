// One paint of a shaded 200 x 100 balloon against one paint of the standard
// hint window (fill, border, word-wrapped text) of the same caption and size;
// the balloon over the captured pixels, and over transparent ones as where
// the desktop composites.
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "balloon/balloonpaint.h"
#include "balloon/shadepattern.h"
#include "platform/application.h"
#include "platform/exitprocs.h"
#include "platform/rasterops.h"
#include "support/timesreporter.h"

using namespace BalloonTypes;

namespace {

constexpr int kW = 200;
constexpr int kH = 100;
const QString kCaption = QStringLiteral("Tapez l'ancien numéro\nà huit chiffres");

QFont CaptionFont() {
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    return font;
}

void PaintBalloons(benchmark::State& state, TBitmapFormat format) {
    TBalloonLook look;
    look.ShadowDepth = 8;
    look.ShadowStyle = ssShaded;
    look.Corner = bpBelowRight;
    look.FillColor = kDefaultHintColor;
    look.FrameColor = clBlack;
    look.Font = CaptionFont();
    TBitmap surface(kW, kH, format);
    if (!format.alpha) FillRect(surface, {0, 0, kW, kH}, clTeal);
    for (auto _ : state) {
        PaintBalloon(surface, look, kCaption);
        benchmark::DoNotOptimize(surface.Scanline(0));
    }
}

void BM_BalloonPaint(benchmark::State& state) { PaintBalloons(state, {}); }
BENCHMARK(BM_BalloonPaint);

void BM_BalloonPaintTranslucent(benchmark::State& state) { PaintBalloons(state, {.alpha = true}); }
BENCHMARK(BM_BalloonPaintTranslucent);

void BM_StandardHintPaint(benchmark::State& state) {
    QImage window(kW, kH, QImage::Format_RGB32);
    const QFont font = CaptionFont();
    for (auto _ : state) {
        QPainter painter(&window);
        painter.setFont(font);
        painter.fillRect(window.rect(), QColor(255, 255, 128));
        painter.setPen(Qt::black);
        painter.drawRect(window.rect().adjusted(0, 0, -1, -1));
        painter.drawText(window.rect().adjusted(2, 2, -2, -2), Qt::TextWordWrap, kCaption);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_StandardHintPaint);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CreateShadePattern();
    TTimesReporter reporter;
    RunBenchmarks(argc, argv, reporter);
    PrintRatio(reporter, "balloon paint ratio over standard hint window", "BM_BalloonPaint", "BM_StandardHintPaint");
    PrintRatio(reporter, "balloon paint ratio over standard hint window, translucent", "BM_BalloonPaintTranslucent",
               "BM_StandardHintPaint");
    RunExitProcs();
    return 0;
}
