#pragma once
#include <string>
#include <string_view>

#include "output.h"

namespace convert {

// A step of the replacement that failed, and the system's error.
struct ReplacementError {
    std::string_view step;
    int error;
};

// New contents for an existing file, written to a temporary file beside it
// and put in its place only once whole and on disk. Until Commit has
// succeeded, and whatever fails, the existing file stays as it was and the
// temporary file is removed: also when a signal ends the program, but for
// SIGKILL and the signals of a fault in the program (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL). Failures throw ReplacementError; writes throw WriteError.
class ReplacementFile {
public:
    // Beside the file that path names, following a symbolic link, with its
    // permissions and, where allowed, its owner.
    explicit ReplacementFile(const std::string& path);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    Output& Out() { return out_; }

    // Writes the rest, puts it on disk, keeps the existing file as its name
    // followed by backupSuffix when one is given, and renames over it.
    void Commit(std::string_view backupSuffix);

private:
    void Discard();

    std::string target_;
    int fd_ = -1;
    Output out_;
};

}  // namespace convert
