#pragma once
#include <string>
#include <string_view>

namespace convert {

// What --help and --version print.
extern const std::string_view kHelp;
std::string VersionText();

}  // namespace convert
