#pragma once
#include <string>
#include <string_view>

#include "linereader.h"
#include "modesettings.h"

namespace convert {

// The system's text for an error number: SystemError or FrenchSystemError.
using ErrorTexts = std::string_view (*)(int error);

// What kept a conversion of in from its end, in French, to follow a file's
// name and " : " ("lecture impossible : Permission non accordée"); column is
// the CSV column asked for. Empty for a conversion that reached its end.
std::string OutcomeText(Outcome outcome, const LineReader& in, const std::string& column, ErrorTexts errors);

}  // namespace convert
