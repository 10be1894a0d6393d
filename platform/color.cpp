/*
 * Converts between TColor, QColor and 32-bit pixels, looking up system colours in the
 * application's palette at each call.
 */
#include "color.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace {

QColor SystemColorToQColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 6: return palette.color(QPalette::WindowText);        // window frame
    case 8: return palette.color(QPalette::Text);              // window text
    case 15: return palette.color(QPalette::Button);           // button face
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::WindowText);
    }
}

}  // namespace

QColor ColorToQColor(TColor color) {
    // Undoes SystemColor: clBtnFace is -16, and 16 - 1 gives index 15. An index the switch does
    // not list draws as window text.
    if (color < 0) return SystemColorToQColor(-color - 1);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor ColorFromQColor(const QColor& color) {
    // Alpha is dropped, and the result is never negative, so a system colour comes back as a plain
    // one.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

std::uint32_t ColorToPixel(TColor color) {
    if (color < 0) return ColorToQColor(color).rgb();
    const auto c = static_cast<std::uint32_t>(color);
    // Red and blue change places and green stays: clMaroon, 0x000080, becomes 0xFF800000.
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
