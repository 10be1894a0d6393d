#pragma once
#include "shortstring.h"

namespace renumber {

// The display form: pairs counted from the right joined by separator, with a
// leading "00" or "33" set apart. Five characters or fewer come back as they
// are, and so does a text whose grouping would not fit in a number text.
NumberText GroupNumber(const NumberText& text, char separator);

}  // namespace renumber
