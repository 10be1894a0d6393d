/*
 * Copies a designed font onto a widget in two parts: face and size through the widget's font,
 * colour through its palette.
 */
#include "controlfont.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

#include "font.h"
#include "fontsubstitutes.h"
#include "scaling.h"

void SetControlFont(QWidget* control, const TFont& font, const TScaling& scaling) {
    QFont shown = font.ToQFont();
    // Only a negative height is in pixels; -20 goes to Scale as 20, and the result replaces the
    // pixel size ToQFont set.
    if (font.Height() < 0) shown.setPixelSize(StandInPixelSize(font.Name(), scaling.Scale(-font.Height())));
    control->setFont(shown);
    QPalette palette = control->palette();
    const QColor color = ColorToQColor(font.Color());
    // Disabled text keeps the style's greyed colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, color);
    control->setPalette(palette);
}
