#pragma once
// Gives the faces the forms are designed with ("MS Sans Serif", "Arial",
// "System") installed stand-ins, and tells the height at which a control
// draws a stand-in so that it keeps the designed face's widths and designed
// text fits its room.
#include <QString>

void InstallFontSubstitutes();

// The pixel size a control draws face at for a character height of pixels.
int StandInPixelSize(const QString& face, int pixels);
