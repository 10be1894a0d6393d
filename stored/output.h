#pragma once
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace convert {

// The first failed write of an output: the tool stops there.
class WriteError : public std::exception {
public:
    WriteError(std::string output, int error) : output_(std::move(output)), error_(error) {}
    const char* what() const noexcept override { return "write error"; }
    const std::string& Name() const { return output_; }
    int Error() const { return error_; }

private:
    std::string output_;
    int error_;
};

// Takes what an Output writes, in place of a file descriptor.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void Take(std::string_view bytes) = 0;
};

// Buffered writing to a file descriptor, to memory or to a sink. Every write is
// checked: the first failure throws WriteError, naming the output as given,
// and the output writes nothing more. On a terminal, what is written shows
// at once, as a person typing expects.
class Output {
public:
    static constexpr std::size_t kCapacity = 64 * 1024;

    Output(int fd, std::string name);
    explicit Output(std::string& memory);
    Output(ByteSink& sink, std::string name);

    void Write(std::string_view bytes);
    void Put(char c);
    // Room for at most n bytes (n no more than kCapacity) at the returned
    // place; Advance then says where the bytes written there end.
    char* Room(std::size_t n) {
        if (n > kCapacity - used_) Flush();
        return buffer_.get() + used_;
    }
    void Advance(char* end) {
        used_ = static_cast<std::size_t>(end - buffer_.get());
        if (terminal_) Flush();
    }
    void Flush();
    const std::string& Name() const { return name_; }

private:
    void Drain(const char* data, std::size_t size);

    int fd_ = -1;
    std::string* memory_ = nullptr;
    ByteSink* sink_ = nullptr;
    std::string name_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
    bool terminal_ = false;
};

}  // namespace convert
