#pragma once
// The choice of mode, above the modes.
#include "linereader.h"
#include "modesettings.h"
#include "observer.h"
#include "output.h"

namespace convert {

// Reads the input to its end, writing it converted by the settings, in the
// input's own encoding and line ends.
Outcome ConvertStream(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer);

}  // namespace convert
