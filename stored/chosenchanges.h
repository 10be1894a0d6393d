#pragma once
#include <vector>

#include "changelist.h"
#include "linereader.h"
#include "modesettings.h"
#include "output.h"

namespace convert {

// Writes the input as it is but for the changes of the list that are
// chosen (chosen[i] for list.ChangeAt(i)), each of whose bytes is written
// as the change says: the changes a conversion of this input told, in their
// order, so that what it writes is what the conversion would write, less
// the changes not chosen, byte for byte. The output is in the input's own
// encoding and line ends. ocCancelled when a change lies past the input's
// end: the input is not the one the changes came from.
Outcome WriteChosenChanges(LineReader& in, const ChangeList& list, const std::vector<bool>& chosen, Output& out);

}  // namespace convert
