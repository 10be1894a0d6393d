#pragma once
// A designed font: face, height (negative: character height in pixels,
// positive: points), colour and style, as a form description stores it.
#include <QMetaType>
#include <QString>

#include "color.h"

class QWidget;
class TScaling;

struct TFontSpec {
    QString Name;
    int Height = 0;
    TColor Color = clWindowText;
    bool Bold = false;
    bool Italic = false;
};
Q_DECLARE_METATYPE(TFontSpec)

// Gives a control the font scaled to the screen, and the colour for its text.
void SetControlFont(QWidget* control, const TFontSpec& font, const TScaling& scaling);
