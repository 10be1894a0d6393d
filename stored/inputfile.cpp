/*
 * Opens a file for the object's lifetime; standard input and a failed open's -1 are not closed.
 */
#include "inputfile.h"

#include <fcntl.h>
#include <unistd.h>

namespace convert {

InputFile::InputFile(const std::string& name)
    : fd_(name == "-" ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC)) {}

InputFile::~InputFile() {
    if (fd_ > STDIN_FILENO) ::close(fd_);
}

}  // namespace convert
