#pragma once
// Hooks for measuring a program from outside its own code. Call either one
// before the Qt application object exists; the hook comes with it.

using TFirstPaintCallback = void (*)();

// Calls `callback` once, from the message loop, as soon as the first visible
// window has been painted completely.
void CallOnFirstPaint(TFirstPaintCallback callback);

// On the first painted window, writes the line "painted" to standard output
// and ends the message loop: a start-up probe's whole job.
void QuitOnFirstPaint();
