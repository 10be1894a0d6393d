#pragma once
// A window that the mouse passes through to whatever lies beneath it. X11
// honours Qt::WindowTransparentForInput; Qt 6.4's Wayland client does not,
// so there the window's input region is set to lie wholly outside its
// surface, which leaves it none.
class QWidget;

// For window, a top-level made with Qt::WindowTransparentForInput: makes its
// native window if need be and gives it the region. To be called whenever
// the native window may have been made anew.
void LetInputPassThrough(QWidget& window);
