#pragma once
#include <functional>

#include "linereader.h"
#include "modesettings.h"
#include "observer.h"
#include "output.h"

namespace convert {

// Opens the input and has write write its text as the modes see it, UTF-8
// with LF lines, to an output that puts it in the input's own encoding and
// line ends on out. Returns what write returned, unless the input's
// encoding could not be read, a read failed or the observer the input
// watches stopped it.
Outcome WriteAsInput(LineReader& in, Output& out, const std::function<Outcome(Output& text)>& write);

}  // namespace convert
