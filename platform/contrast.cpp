/*
 * Turns each colour into a relative luminance and two luminances into a ratio. ReadableColor
 * blends the text colour towards its target and tries that ratio at each blend until one passes.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSteps = 64;

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) + 0.0722 * Linear(color.blueF());
}

QColor Mix(const QColor& from, const QColor& to, int step) {
    const auto channel = [step](int a, int b) { return a + (b - a) * step / kSteps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColor(const QColor& text, const QColor& background, const QColor& toward, double ratio) {
    // Step 0 tries text itself, so a colour that already passes keeps its red, green and blue. The
    // last blend tried is 63/64 of the way; toward is returned below without a test.
    for (int step = 0; step < kSteps; ++step) {
        const QColor mixed = Mix(text, toward, step);
        if (ContrastRatio(mixed, background) >= ratio) return mixed;
    }
    return toward;
}
