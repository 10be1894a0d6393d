#pragma once
#include <sys/stat.h>

namespace convert {

// What tells a state of a file from another: which file it is, its size,
// and the times it was last written and last changed, to the nanosecond.
// The time of change moves with every write, truncation or change of
// permissions, and no program can set it back.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileIdentity Of(const struct stat& status);
    bool operator==(const FileIdentity& other) const;
};

}  // namespace convert
