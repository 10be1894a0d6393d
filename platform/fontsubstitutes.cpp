#include "fontsubstitutes.h"

#include <QFont>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

struct TStandIn {
    const char* face;
    QStringList substitutes;
    // The stand-in's height, in parts of the designed one, at which its text
    // is as wide as the designed face's.
    double widthMatch;
};

const TStandIn kStandIns[] = {
    // Liberation Sans keeps Arial's advance widths, which run 4 to 5 % wider
    // than the old sans serif face's at the same height.
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}, 0.95},
    {"Arial", {"Liberation Sans", "DejaVu Sans"}, 1.0},
    {"System", {"DejaVu Sans", "Liberation Sans"}, 1.0},
};

}  // namespace

void InstallFontSubstitutes() {
    for (const TStandIn& standIn : kStandIns) QFont::insertSubstitutions(standIn.face, standIn.substitutes);
}

int StandInPixelSize(const QString& face, int pixels) {
    for (const TStandIn& standIn : kStandIns)
        if (face.compare(QLatin1String(standIn.face), Qt::CaseInsensitive) == 0)
            return std::max(1, static_cast<int>(std::lround(pixels * standIn.widthMatch)));
    return pixels;
}
