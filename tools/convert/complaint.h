#pragma once
#include <string_view>

#include "output.h"

namespace convert {

// An error message on standard error, at once: "ternavel-convert : ..."
// If standard error itself fails, there is nowhere left to say it.
void Complain(Output& err, std::string_view message);

// The system's text for an error number, in the language of the user's
// locale (LC_MESSAGES) and in UTF-8.
std::string_view SystemError(int error);

}  // namespace convert
