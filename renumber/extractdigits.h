#pragma once
#include "shortstring.h"

namespace renumber {

// The digits 0 to 9 of the text, in order; every other byte is skipped.
NumberText ExtractDigits(const NumberText& text);

}  // namespace renumber
