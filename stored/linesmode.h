#pragma once
#include "linereader.h"
#include "modesettings.h"
#include "observer.h"
#include "output.h"

namespace convert {

// One number a line, written line for line. As the window shows it, a line's
// first 23 characters are taken and the rest counted; in a form, a line is a
// stored number, and one not converted is written as it came, at any length.
// Blocks of lines are converted by as many as `workers` threads, and written
// in order; a line too long for the reader's buffer is taken on its own.
Outcome ConvertLines(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer,
                     unsigned workers);

}  // namespace convert
