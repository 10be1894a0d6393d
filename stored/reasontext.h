#pragma once
#include <string_view>

#include "observer.h"

namespace convert {

// Why a number was left, in French, as the user reads it: "numéro non reconnu".
std::string_view ReasonText(Reason why);

}  // namespace convert
