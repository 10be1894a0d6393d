#pragma once
#include <string>
#include <string_view>

namespace convert {

// Gives the file at target a second name, target + suffix, that no later run
// replaces: when that name is taken, target + suffix + ".~N~", N one more
// than the highest such number in the folder, as cp --backup=numbered
// numbers its backups. Returns the name given; throws ReplacementError.
std::string KeepBackup(const std::string& target, std::string_view suffix);

}  // namespace convert
