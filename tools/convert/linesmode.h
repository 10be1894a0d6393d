#pragma once
#include "mode.h"

namespace convert {

// One number a line, written line for line: in the form, or as the window
// shows it. Only a line's first 23 characters are taken; the rest is counted.
Outcome ConvertLines(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer);

}  // namespace convert
