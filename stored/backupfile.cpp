/*
 * Keeps a file's present content under a backup name by making a hard link to it, so no bytes are
 * copied. The plain suffix is tried first, then numbered names from one past the highest in the
 * folder. Any failure but a taken name is thrown as a ReplacementError.
 */
#include "backupfile.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>

#include "replacementfile.h"

namespace convert {
namespace {

constexpr std::string_view kStep = "copie de sauvegarde";

// N of a name "prefixN~", or 0.
std::uint64_t NumberOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with('~')) return 0;
    // With the prefix "a.txt.bak.~", the name "a.txt.bak.~12~" leaves "12". No digits, other
    // characters among them or a number past 64 bits count as 0.
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - 1);
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

std::uint64_t HighestNumber(const std::string& folder, std::string_view prefix) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) throw ReplacementError{kStep, errno};
    std::uint64_t highest = 0;
    while (const dirent* entry = ::readdir(listing)) highest = std::max(highest, NumberOf(entry->d_name, prefix));
    ::closedir(listing);
    return highest;
}

// False when the name is taken.
bool Link(const std::string& target, const std::string& backup) {
    // link() never replaces an existing name, so testing for it and taking it are one step, with
    // no gap for another process.
    if (::link(target.c_str(), backup.c_str()) == 0) return true;
    if (errno != EEXIST) throw ReplacementError{kStep, errno};
    return false;
}

}  // namespace

std::string KeepBackup(const std::string& target, std::string_view suffix) {
    const std::string backup = target + std::string(suffix);
    if (Link(target, backup)) return backup;
    const std::size_t slash = backup.rfind('/');
    const std::string prefix = backup.substr(slash + 1) + ".~";
    // For "/d/a.txt" and ".bak", with 3 the highest number in "/d/", this tries
    // "/d/a.txt.bak.~4~", and goes on to 5 if another process took 4 since the listing.
    for (std::uint64_t number = HighestNumber(backup.substr(0, slash + 1), prefix) + 1;; ++number)
        if (std::string numbered = backup + ".~" + std::to_string(number) + "~"; Link(target, numbered))
            return numbered;
}

}  // namespace convert
