#include "standarddescriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace convert {

bool OccupyClosedStandardDescriptors() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // Reading a descriptor open only for writing, or the reverse, fails with EBADF.
        const int filler = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (filler == fd) continue;
        if (filler >= 0) ::close(filler);
        return false;
    }
    return true;
}

}  // namespace convert
