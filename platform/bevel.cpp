#include "bevel.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "bevelframe.h"
#include "contrast.h"
#include "devicepixels.h"

namespace {

// Graphics have to stand out of the window, as the accessibility guidelines ask.
constexpr double kFrameContrast = 3.0;

}  // namespace

QPalette TBevel::FramePalette() const {
    QPalette shown = palette();
    shown.setColor(QPalette::Dark, ReadableColor(shown.color(QPalette::Dark), shown.color(QPalette::Window),
                                                 shown.color(QPalette::WindowText), kFrameContrast));
    return shown;
}

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent* event) {
    // The frame runs along the edges; a control inside it repainted (the edit
    // box it surrounds, at every key) leaves nothing of it to draw.
    const qreal ratio = devicePixelRatioF();
    const int edge = 2 * static_cast<int>(std::ceil(DeviceLineWidth(ratio) / ratio)) + 1;
    if (rect().adjusted(edge, edge, -edge, -edge).contains(event->rect())) return;
    QPainter painter(this);
    const QPalette shown = FramePalette();
    DrawBevelFrame(painter, rect(), false, shown);
    // A lit edge that a light window swallows leaves the frame open there:
    // a shadow line just inside closes it.
    const QColor window = shown.color(QPalette::Window);
    if (ContrastRatio(shown.color(QPalette::Light), window) >= kFrameContrast) return;
    DrawFrameLines(painter, rect(), window, shown.color(QPalette::Dark), 1);
}
