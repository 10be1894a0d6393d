#include "lockedfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "fileidentity.h"

namespace convert {
namespace {

// A file system without locks (NFS, for a file open only for reading) leaves
// the runs unserialised, but not unguarded: a run that finds its file
// changed by another leaves it.
void LockWaiting(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

}  // namespace

LockedFile::LockedFile(const std::string& path) : path_(path) {
    // The run before may have renamed a new file over the one waited for.
    while (Open() && !StillNamed()) {
        ::close(fd_);
        fd_ = -1;
    }
}

LockedFile::~LockedFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool LockedFile::Open() {
    // Not blocking on a named pipe, which is refused anyway.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0 || ::fstat(fd_, &status_) != 0) return Failed(lsUnopened);
    if (!S_ISREG(status_.st_mode)) return Failed(lsNotRegular);
    LockWaiting(fd_);
    // As the run before left it.
    if (::fstat(fd_, &status_) != 0) return Failed(lsUnopened);
    state_ = lsLocked;
    return true;
}

bool LockedFile::Failed(State state) {
    state_ = state;
    error_ = state == lsUnopened ? errno : 0;
    return false;
}

bool LockedFile::StillNamed() const {
    struct stat named;
    return ::stat(path_.c_str(), &named) == 0 && named.st_dev == status_.st_dev && named.st_ino == status_.st_ino;
}

// The size, for times as coarse as a second; the name, for a network file
// system that may not show the replaced file's new times.
bool LockedFile::Unchanged() const {
    struct stat now;
    return ::fstat(fd_, &now) == 0 && FileIdentity::Of(now) == FileIdentity::Of(status_) && StillNamed();
}

}  // namespace convert
