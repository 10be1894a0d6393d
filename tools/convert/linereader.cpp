/*
 * Hands out input as views into one fixed buffer, whose bytes from begin_ to end_ are read but not
 * yet delivered. Next and NextLines look for a line end there, refill when none is found, and cut
 * the line when the buffer is full. Deliver moves all the positions forward together. A piece is
 * valid until the next call, which may move or overwrite its bytes.
 */
#include "linereader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "newlinecount.h"

namespace convert {
namespace {

// How many bytes the UTF-8 sequence that this lead byte begins takes; 1 for
// any byte that begins none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF5) return 4;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xC2 && lead < 0xE0) return 2;
    return 1;
}

}  // namespace

LineReader::LineReader(int fd, std::size_t capacity)
    : fd_(fd), capacity_(capacity), buffer_(std::make_unique<char[]>(capacity)) {}

// fd_ stays -1, which is how Fill knows to copy from memory. The memory is not copied here, so it
// must last as long as there is input to read.
LineReader::LineReader(std::string_view memory, std::size_t capacity)
    : memory_(memory), capacity_(capacity), buffer_(std::make_unique<char[]>(capacity)) {}

bool LineReader::Interactive() const { return fd_ >= 0 && ::isatty(fd_) == 1; }

bool LineReader::Next(LinePiece& piece) {
    for (;;) {
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        // The search resumes after the bytes already known to hold no '\n', so a long line
        // arriving in small reads is not scanned again from its start.
        if (const void* newline = std::memchr(start + scanned_, '\n', available - scanned_)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - start) + 1;
            return Deliver(length, true, piece);
        }
        scanned_ = available;
        if (atEnd_) return available > 0 && Deliver(available, true, piece);
        if (available == capacity_) return Deliver(SafeCut(available), false, piece);
        if (!Refill()) return false;
    }
}

bool LineReader::NextLines(LinePiece& piece) {
    if (!lineStart_) return Next(piece);
    for (;;) {
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        const void* newline = ::memrchr(start, '\n', available);
        std::size_t length = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - start) + 1 : 0;
        if (length == 0 && atEnd_) length = available;
        if (length > 0) {
            const auto lines = static_cast<std::uint64_t>(CountNewlines({start, length})) +
                               (start[length - 1] == '\n' ? 0 : 1);
            // Deliver adds the last one itself: for "a\nb\n" lines is 2, one is added here and one
            // there.
            line_ += lines - 1;
            return Deliver(length, true, piece);
        }
        if (atEnd_) return false;
        if (available == capacity_) return Next(piece);
        if (!Refill()) return false;
    }
}

// Call it only when less than a full buffer is undelivered. With no room left, read would return
// 0, which Fill takes for the end of the input.
bool LineReader::Refill() {
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    return Fill();
}

bool LineReader::Fill() {
    char* room = buffer_.get() + end_;
    const std::size_t size = capacity_ - end_;
    if (fd_ < 0) {
        const std::size_t taken = std::min(size, memory_.size());
        std::memcpy(room, memory_.data(), taken);
        memory_.remove_prefix(taken);
        end_ += taken;
        atEnd_ = memory_.empty();
        return true;
    }
    ssize_t got;
    do got = ::read(fd_, room, size);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        error_ = errno;
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    // A short read is not the end; only a read of 0 bytes is. Memory input, in contrast, reaches
    // its end along with its last bytes.
    atEnd_ = got == 0;
    return true;
}

// A full buffer without a line end: cut before a UTF-8 sequence that it does
// not hold whole, and before a final '\r', whose '\n' may follow.
std::size_t LineReader::SafeCut(std::size_t available) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer_.get() + begin_);
    std::size_t cut = available;
    // Steps back over continuation bytes to the lead byte. A buffer ending in E2 82 finds E2 at
    // back 2; it needs 3 bytes, so the cut falls before it. C3 A9 is whole and stays.
    for (std::size_t back = 1; back <= 3 && back <= available; ++back) {
        const unsigned char b = bytes[available - back];
        if ((b & 0xC0) == 0x80) continue;
        if (SequenceLength(b) > back) cut = available - back;
        break;
    }
    if (cut > 1 && bytes[cut - 1] == '\r') --cut;
    return cut;
}

bool LineReader::Deliver(std::size_t length, bool last, LinePiece& piece) {
    piece = {std::string_view(buffer_.get() + begin_, length), lineStart_, last};
    // Counted on the piece that begins a line, so further pieces of a long line keep its number.
    if (lineStart_) ++line_;
    lineStart_ = last;
    offset_ = consumed_;
    consumed_ += length;
    begin_ += length;
    scanned_ = 0;
    return true;
}

}  // namespace convert
