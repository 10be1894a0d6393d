#pragma once
#include "mode.h"

namespace convert {

// Running text: the numbers of the old plan found in it are written anew in
// their place; every other byte is copied as it is.
Outcome ConvertText(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer);

}  // namespace convert
