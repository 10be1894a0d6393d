#pragma once
#include <string_view>

#include "stored/output.h"

namespace convert {

// An error message on standard error, at once: "ternavel-convert : ..."
// If standard error itself fails, there is nowhere left to say it.
void Complain(Output& err, std::string_view message);

}  // namespace convert
