#include "controlfont.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

#include "contrast.h"
#include "font.h"
#include "fontsubstitutes.h"
#include "scaling.h"

namespace {

struct TTextRole {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};
constexpr TTextRole kTextRoles[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::Text, QPalette::Base},
};

// Black was chosen for the light system colours; on a dark palette it gives
// way to the palette's own text colour, which then follows the palette.
bool KeepsDesignedColour(TColor designed, const QPalette& palette, QPalette::ColorGroup group, TTextRole role) {
    return designed != clBlack || ReadsOn(ColorToQColor(clBlack), palette.color(group, role.background));
}

}  // namespace

void SetControlFont(QWidget* control, const TFont& font, const TScaling& scaling) {
    QFont shown = font.ToQFont();
    if (font.Height() < 0) shown.setPixelSize(StandInPixelSize(font.Name(), scaling.Scale(-font.Height())));
    control->setFont(shown);
    QPalette palette = control->palette();
    const QColor color = ColorToQColor(font.Color());
    // Disabled text keeps the style's greyed colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const TTextRole role : kTextRoles)
            if (KeepsDesignedColour(font.Color(), palette, group, role)) palette.setColor(group, role.text, color);
    control->setPalette(palette);
}
