#pragma once
// Work kept out of a window's first frame: it runs once, from the message
// loop, as soon as that frame has been drawn and handed to the window system.
#include <functional>

class QWidget;

void CallAfterFirstFrame(QWidget* window, std::function<void()> work);
