// Loaded before the converter, gives it a file system without locks, as NFS
// may be: every flock fails with ENOLCK.
#include <sys/file.h>

#include <cerrno>

extern "C" int flock(int, int) {
    errno = ENOLCK;
    return -1;
}
