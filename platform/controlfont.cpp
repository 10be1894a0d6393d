#include "controlfont.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

#include "scaling.h"

void SetControlFont(QWidget* control, const TFontSpec& spec, const TScaling& scaling) {
    QFont font(spec.Name);
    if (spec.Height < 0)
        font.setPixelSize(scaling.Scale(-spec.Height));
    else if (spec.Height > 0)
        font.setPointSize(spec.Height);  // points already follow the screen
    font.setBold(spec.Bold);
    font.setItalic(spec.Italic);
    control->setFont(font);
    QPalette palette = control->palette();
    const QColor color = ColorToQColor(spec.Color);
    // Disabled text keeps the style's greyed colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, color);
    control->setPalette(palette);
}
