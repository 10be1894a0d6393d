#include "inplacerunner.h"

#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr unsigned kNobody = 65534;

void HandOver(const fs::path& folder) {
    ::lchown(folder.c_str(), kNobody, kNobody);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        ::lchown(entry.path().c_str(), kNobody, kNobody);
}

}  // namespace

bool Runnable(const Runner& runner) { return !runner.other || ::geteuid() == 0; }

ToolRun RunAs(const Runner& runner, const ToolFolder& folder, std::string_view script) {
    if (!runner.other) return folder.Shell("U=\n" + std::string(script));
    HandOver(folder.Path());
    return folder.Shell("U='setpriv --reuid=65534 --regid=65534 --clear-groups --'\n" + std::string(script));
}

unsigned RunnerUid(const Runner& runner) { return runner.other ? kNobody : ::geteuid(); }
unsigned RunnerGid(const Runner& runner) { return runner.other ? kNobody : ::getegid(); }

std::string Listing(const ToolFolder& folder) {
    return folder.Shell("cd \"$D\" && LC_ALL=C ls -A | grep -v '^run$' | tr '\\n' ' '\n").out;
}
