/*
 * Runs a test's shell script either as the current user or with the means to start the converter
 * as an unprivileged one. For the other user, RunAs gives the test's folder away, copies the
 * converter where that user can reach it, and sets $U and $T ahead of the script. Switching users
 * needs root, so Runnable has to be asked before RunAs.
 */
#include "inplacerunner.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr unsigned kNobody = 65534;

// Changes a symbolic link itself and not its target, so nothing outside the folder changes owner.
void HandOver(const fs::path& folder) {
    ::lchown(folder.c_str(), kNobody, kNobody);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        ::lchown(entry.path().c_str(), kNobody, kNobody);
}

// The build's own libraries the converter loads, as the dynamic loader finds them.
std::vector<fs::path> BuildLibraries() {
    std::vector<fs::path> libraries;
    // A line such as "libx.so => BUILD/libx.so (0x7f00)" yields the path between the arrow and the
    // next space; libraries from elsewhere are skipped, as they are not in the build's folder.
    const std::unique_ptr<FILE, int (*)(FILE*)> ldd(::popen("ldd '" TERNAVEL_CONVERT "'", "r"), ::pclose);
    if (!ldd) return libraries;
    for (char line[4096]; std::fgets(line, sizeof line, ldd.get());) {
        const std::string_view text(line);
        const std::size_t at = text.find("=> " TERNAVEL_BINARY_DIR "/");
        if (at == std::string_view::npos) continue;
        const std::string_view path = text.substr(at + 3);
        libraries.emplace_back(path.substr(0, path.find(' ')));
    }
    return libraries;
}

// The converter and its libraries where nobody reaches them: the build may
// lie in a folder only its owner enters, as a clone in a mktemp -d folder.
class ReachableConverter {
public:
    // The process number keeps test programs that run at once out of each other's folder.
    ReachableConverter()
        : folder_(fs::path(testing::TempDir()) / ("ternavel-convert-tool-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        using fs::perms;
        // Set explicitly, because the umask may have withheld these rights at creation.
        fs::permissions(folder_, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                                     perms::others_exec);
        Copy(TERNAVEL_CONVERT);
        for (const fs::path& library : BuildLibraries()) Copy(library);
    }
    ~ReachableConverter() {
        // Taking an error code keeps remove_all from reporting a failure by an exception, which
        // would end the program in a destructor.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    ReachableConverter(const ReachableConverter&) = delete;
    ReachableConverter& operator=(const ReachableConverter&) = delete;

    // Shell text that sets $U and $T for the copy.
    std::string Settings() const {
        // $U holds several words, so a script must expand it unquoted. The ids written here must
        // stay equal to kNobody.
        return "U='setpriv --reuid=65534 --regid=65534 --clear-groups -- env LD_LIBRARY_PATH=" + folder_.string() +
               "'\nT='" + (folder_ / "ternavel-convert").string() + "'\n";
    }

private:
    void Copy(const fs::path& file) const {
        fs::copy_file(file, folder_ / file.filename(), fs::copy_options::overwrite_existing);
    }

    fs::path folder_;
};

}  // namespace

bool Runnable(const Runner& runner) { return !runner.other || ::geteuid() == 0; }

ToolRun RunAs(const Runner& runner, const ToolFolder& folder, std::string_view script) {
    if (!runner.other) return folder.Shell("U=\n" + std::string(script));
    HandOver(folder.Path());
    // Copied at the first run as the other user, then shared by later runs until the program
    // exits.
    static const ReachableConverter converter;
    return folder.Shell(converter.Settings() + std::string(script));
}

unsigned RunnerUid(const Runner& runner) { return runner.other ? kNobody : ::geteuid(); }
unsigned RunnerGid(const Runner& runner) { return runner.other ? kNobody : ::getegid(); }

// The C locale fixes the order whatever the user's settings: files b and a give "a b ", with a
// space after the last name.
std::string Listing(const ToolFolder& folder) {
    return folder.Shell("cd \"$D\" && LC_ALL=C ls -A | grep -v '^run$' | tr '\\n' ' '\n").out;
}
