#pragma once
#include "mode.h"

namespace convert {

// Running text: the numbers of the old plan found in it are written anew in
// their place; every other byte is copied as it is. A tel: link of a web
// page and its text must name one number: its href, written anew as a
// global tel: URI with its parameters kept, changes together with the
// numbers of its text, or neither changes and both are reported.
Outcome ConvertText(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer);

}  // namespace convert
