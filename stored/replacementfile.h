#pragma once
#include <sys/stat.h>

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
    // Beside the file that path names, following a symbolic link, or that it
    // will name in an existing folder; asRead is the status of the file
    // as it was read, whose owner and permissions the new one takes.
    ReplacementFile(const std::string& path, const struct stat& asRead);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    Output& Out() { return out_; }

    // Writes the rest, gives it the owner (where allowed) and the
    // permissions, and puts it on disk.
    void Seal();
    // Once sealed: keeps the existing file under a backup name when a suffix
    // is given (see KeepBackup), and renames the new one over it. Returns the
    // backup's name, empty without a suffix.
    std::string Commit(std::string_view backupSuffix);

private:
    // The temporary file, removed unless renamed.
    class Temporary {
    public:
        explicit Temporary(const std::string& target);
        ~Temporary();
        Temporary(const Temporary&) = delete;
        Temporary& operator=(const Temporary&) = delete;
        int Fd() const { return fd_; }
        void Close();
        void RenameTo(const std::string& target);

    private:
        int fd_;
    };

    std::string target_;
    struct stat asRead_;
    Temporary temporary_;
    Output out_;
};

}  // namespace convert
