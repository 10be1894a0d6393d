/*
 * Takes a file's identity from its stat result and compares two identities field by field.
 */
#include "fileidentity.h"

namespace convert {
namespace {

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

FileIdentity FileIdentity::Of(const struct stat& status) {
    // Filled by position: both times are timespec, so swapping them would still compile.
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool FileIdentity::operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           SameTime(modified, other.modified) && SameTime(changed, other.changed);
}

}  // namespace convert
