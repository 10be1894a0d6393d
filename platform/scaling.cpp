#include "scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

int ScreenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : kDesignPixelsPerInch;
}

int TScaling::Scale(int designed) const {
    const long product = static_cast<long>(designed) * ppi_;
    const long half = kDesignPixelsPerInch / 2;
    return static_cast<int>(product >= 0 ? (product + half) / kDesignPixelsPerInch
                                         : -((-product + half) / kDesignPixelsPerInch));
}
