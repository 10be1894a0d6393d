#pragma once

namespace convert {

// Puts /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed, opened the other way round, so that no file opened later takes its
// place (the report would receive the output) and using it still fails as
// the closed descriptor did. False when one could not be filled.
bool OccupyClosedStandardDescriptors();

}  // namespace convert
