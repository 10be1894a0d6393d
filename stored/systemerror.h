#pragma once
#include <string_view>

namespace convert {

// The system's text for an error number, in the language of the user's
// locale (LC_MESSAGES) and in UTF-8.
std::string_view SystemError(int error);

// The same in French whatever the user's locale, for the window, whose every
// text is French; in the user's language when no French is installed.
std::string_view FrenchSystemError(int error);

}  // namespace convert
