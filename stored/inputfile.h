#pragma once
#include <string>

namespace convert {

// A file open for reading while this lives: the one a name gives, or
// standard input for "-", which stays open. Fd() is -1 when it could not be
// opened, errno then saying why.
class InputFile {
public:
    explicit InputFile(const std::string& name);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace convert
