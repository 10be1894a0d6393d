#pragma once
// The program's focus mark: a dotted line in the text colour of what it
// marks, which stands out of any palette the text reads on. Buttons draw it
// themselves; InstallFocusMarks has the desktop's style draw it for the other
// controls, and a line around a focused edit box, whose own marks fade into
// some palettes (a pale blue outline on grey, a dark one on black).
#include <QRect>

class QColor;
class QPainter;

void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& colour);

// Wraps the application's style; call once, before any window is made.
void InstallFocusMarks();
