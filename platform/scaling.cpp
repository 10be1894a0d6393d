#include "scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

int ScreenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : kDesignPixelsPerInch;
}

int MulDiv(int number, int numerator, int denominator) {
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

int LinePixels(qreal devicePixelRatio) { return std::max(1, static_cast<int>(devicePixelRatio)); }

QRect ToDevicePixels(const QRect& logical, qreal devicePixelRatio) {
    const auto device = [devicePixelRatio](int v) { return static_cast<int>(std::lround(v * devicePixelRatio)); };
    return QRect(QPoint(device(logical.left()), device(logical.top())),
                 QPoint(device(logical.left() + logical.width()) - 1, device(logical.top() + logical.height()) - 1));
}
