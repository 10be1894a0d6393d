/*
 * Gathers small writes in a buffer and passes them on, when it is full or flushed, to the one
 * target given: a descriptor, a string or a sink. Nothing is flushed at destruction, so the last
 * bytes need a Flush() by the owner.
 */
#include "output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace convert {

Output::Output(int fd, std::string name)
    : fd_(fd), name_(std::move(name)), buffer_(std::make_unique_for_overwrite<char[]>(kCapacity)), terminal_(::isatty(fd) == 1) {}

Output::Output(std::string& memory)
    : memory_(&memory), name_("memory"), buffer_(std::make_unique_for_overwrite<char[]>(kCapacity)) {}

Output::Output(ByteSink& sink, std::string name)
    : sink_(&sink), name_(std::move(name)), buffer_(std::make_unique_for_overwrite<char[]>(kCapacity)) {}

void Output::Write(std::string_view bytes) {
    if (bytes.empty()) return;  // an empty view may hold no buffer at all
    // With 65000 of the 65536 bytes used, 600 more cause a flush and are then copied; 70000 go out
    // directly, after what was buffered before them.
    if (bytes.size() > kCapacity - used_) {
        Flush();
        if (bytes.size() >= kCapacity) return Drain(bytes.data(), bytes.size());
    }
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
    if (terminal_) Flush();
}

void Output::Put(char c) {
    if (used_ == kCapacity) Flush();
    buffer_[used_++] = c;
    if (terminal_) Flush();
}

void Output::Flush() {
    const std::size_t size = used_;
    // Reset first, so that bytes whose write threw are not tried again by the next flush.
    used_ = 0;
    Drain(buffer_.get(), size);
}

void Output::Drain(const char* data, std::size_t size) {
    if (failed_) return;
    if (memory_) {
        memory_->append(data, size);
        return;
    }
    if (sink_) return sink_->Take({data, size});
    while (size > 0) {
        const ssize_t wrote = ::write(fd_, data, size);
        if (wrote < 0 && errno == EINTR) continue;
        // A write of no bytes sets no errno, and repeating it might never end, so it counts as
        // EIO.
        if (wrote <= 0) {
            failed_ = true;
            throw WriteError(name_, wrote < 0 ? errno : EIO);
        }
        data += wrote;
        size -= static_cast<std::size_t>(wrote);
    }
}

}  // namespace convert
