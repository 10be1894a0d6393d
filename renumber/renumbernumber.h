#pragma once
#include <cstdint>

#include "shortstring.h"

namespace renumber {

// The digits of an old-plan number converted to the number to dial in the
// 10-digit plan, ungrouped. A result beginning with "99" means no zone prefix
// exists for it; forms no rule knows come back unchanged. Pure, no allocation.
NumberText RenumberNumber(const NumberText& number, std::uint8_t origin);

}  // namespace renumber
