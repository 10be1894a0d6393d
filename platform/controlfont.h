#pragma once
// How a control shows a designed font.
class QWidget;
class TFont;
class TScaling;

// Gives control the font, its pixel heights scaled from the design resolution
// to the screen (points already follow it) and drawn at the height that keeps
// the designed face's widths (StandInPixelSize), and the font's colour for its
// text.
void SetControlFont(QWidget* control, const TFont& font, const TScaling& scaling);
