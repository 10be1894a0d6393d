#include "fontsubstitutes.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes() {
    // Liberation Sans keeps Arial's advance widths; the old sans serif face
    // is close enough to them that designed captions keep their room.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("System", {"DejaVu Sans", "Liberation Sans"});
}
