#pragma once
#include "shortstring.h"

namespace renumber {

// The digits 0 to 9 among the first 23 bytes of text, in order; every other
// byte is skipped.
NumberText ExtractDigits(std::string_view text);

}  // namespace renumber
