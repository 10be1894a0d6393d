#pragma once
// Contrast between two colours as the accessibility guidelines measure it:
// from 1 (the same luminance) to 21 (black on white).
#include <QColor>

// The minimum for text that has to be read.
inline constexpr double kReadableContrast = 4.5;

double ContrastRatio(const QColor& a, const QColor& b);
// Whether text in that colour can be read on background.
inline bool ReadsOn(const QColor& text, const QColor& background) {
    return ContrastRatio(text, background) >= kReadableContrast;
}

// text, moved towards `toward` in small steps only as far as it takes to
// reach `ratio` against background; `toward` itself when even that falls short.
QColor ReadableColor(const QColor& text, const QColor& background, const QColor& toward,
                     double ratio = kReadableContrast);
