#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace convert {

// A file to rewrite in place, open for reading and locked against other runs
// of the converter on it (an advisory flock, held until destruction), where
// the file system gives locks. A run that waited for the lock reads the file
// as the run before it left it, not the one that run replaced.
class LockedFile {
public:
    enum State : std::uint8_t {
        lsLocked,
        lsUnopened,    // Error() says why
        lsNotRegular,  // a folder, a device, a pipe: not to be replaced
    };

    explicit LockedFile(const std::string& path);
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    State Locked() const { return state_; }
    int Error() const { return error_; }
    int Fd() const { return fd_; }
    // The file as it was once locked: its permissions and owner.
    const struct stat& Status() const { return status_; }
    // Nothing else wrote, truncated or replaced it since: the same size and
    // times, and its name still names it.
    bool Unchanged() const;

private:
    bool Open();
    bool Failed(State state);
    bool StillNamed() const;

    std::string path_;
    int fd_ = -1;
    State state_ = lsUnopened;
    int error_ = 0;
    struct stat status_ {};
};

}  // namespace convert
