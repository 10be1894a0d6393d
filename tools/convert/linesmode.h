#pragma once
#include "mode.h"

namespace convert {

// One number a line, written line for line: in the form, or as the window
// shows it. Only a line's first 23 characters are taken; the rest is counted.
// Blocks of lines are converted by as many as `workers` threads, and written
// in order; a line too long for the reader's buffer is taken on its own.
Outcome ConvertLines(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer,
                     unsigned workers);

// As many workers as the machine has processors, up to four.
unsigned LineWorkers();

}  // namespace convert
