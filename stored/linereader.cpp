/*
 * Fills one buffer from a descriptor or from memory and hands out views of the whole lines in it,
 * or pieces of a line that outgrows it. Open() comes before the first line and settles the
 * encoding and the line ends, which Fill() then applies to all it adds, through Read() or, for
 * UTF-16, through Decode() and a second buffer. Next() and NextLines() look for an LF between
 * begin_ and end_, call Refill() when there is none, and leave the counters to Deliver(). A view
 * lasts only until the next call, since a refill moves the buffer's bytes.
 */
#include "linereader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "newlinecount.h"

namespace convert {

LineReader::LineReader(int fd, std::size_t capacity)
    : fd_(fd), capacity_(capacity), buffer_(std::make_unique_for_overwrite<char[]>(capacity)) {}

LineReader::LineReader(std::string_view memory, std::size_t capacity)
    : memory_(memory), capacity_(capacity), buffer_(std::make_unique_for_overwrite<char[]>(capacity)) {}

bool LineReader::Interactive() const { return fd_ >= 0 && ::isatty(fd_) == 1; }

bool LineReader::Open() {
    // A later call reads nothing and only tells whether an error has been met.
    if (opened_) return error_ == 0;
    opened_ = true;
    struct stat status {};
    // Only a regular file tells its size beforehand; a pipe or a terminal gives 0.
    total_ = fd_ < 0 ? memory_.size() : ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
    if (!ReadStart()) return false;
    // The line ends are those of the first buffer, unless an LF comes sooner.
    while (!atEnd_ && end_ < capacity_ && !std::memchr(buffer_.get(), '\n', end_))
        if (!Fill()) return false;
    encoding_.crLines = EndsLinesWithCr({buffer_.get(), end_}, atEnd_);
    // Fill() did not swap these bytes, as crLines was still false when they came; it swaps those
    // that follow.
    if (encoding_.crLines) SwapLineEnds(buffer_.get(), end_);
    return true;
}

// Enough of the start to see a byte order mark, or the NULs of a wide
// encoding without one.
bool LineReader::ReadStart() {
    Detected detected;
    // A person at a terminal is answered line by line, even a short first one.
    while (!(detected = DetectUnicode({buffer_.get(), end_}, atEnd_ || (end_ > 0 && Interactive()))).decided)
        if (!Read(buffer_.get() + end_, capacity_ - end_, end_)) return false;
    if (detected.fault != EncodingFault::efNone) return Fail(detected.fault, 0);
    encoding_.unicode = detected.unicode;
    if (detected.unicode != Unicode::uUtf8) StartDecoding(detected.markLength);
    return true;
}

void LineReader::StartDecoding(std::size_t markLength) {
    decoder_.emplace(encoding_.unicode == Unicode::uUtf16Be);
    raw_ = std::make_unique_for_overwrite<char[]>(capacity_);
    rawEnd_ = end_ - markLength;
    std::memcpy(raw_.get(), buffer_.get() + markLength, rawEnd_);
    // Counts the mark too, so that the offset of a fault is a place in the input: with a mark of 2
    // bytes and 10 more decoded, it is 12.
    rawDecoded_ = markLength;
    rawAtEnd_ = atEnd_;
    // From here atEnd_ means the end of the decoded text, and rawAtEnd_ that of the input: a short
    // file may be read whole and still have all its text to deliver.
    atEnd_ = false;
    end_ = 0;
}

bool LineReader::Next(LinePiece& piece) {
    if (!opened_ && !Open()) return false;
    if (Stopped()) return false;
    for (;;) {
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        // Starts past the bytes searched before a refill, so that a long line is not searched anew
        // after each read.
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
    if (!opened_ && !Open()) return false;
    if (!lineStart_ || Stopped()) return Next(piece);
    for (;;) {
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        // The last LF, not the first: all up to it is whole lines, and what follows it waits for a
        // later call.
        const void* newline = ::memrchr(start, '\n', available);
        std::size_t length = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - start) + 1 : 0;
        if (length == 0 && atEnd_) length = available;
        if (length > 0) {
            const auto lines = static_cast<std::uint64_t>(CountNewlines({start, length})) +
                               (start[length - 1] == '\n' ? 0 : 1);
            line_ += lines - 1;
            return Deliver(length, true, piece);
        }
        if (atEnd_) return false;
        if (available == capacity_) return Next(piece);
        if (!Refill()) return false;
    }
}

bool LineReader::Refill() {
    if (begin_ > 0) {
        // scanned_ counts from begin_, so it still holds after the move.
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    return Fill();
}

bool LineReader::Fill() {
    char* room = buffer_.get() + end_;
    std::size_t got = 0;
    if (!(decoder_ ? Decode(room, capacity_ - end_, got) : Read(room, capacity_ - end_, got))) return false;
    if (encoding_.crLines) SwapLineEnds(room, got);
    end_ += got;
    return true;
}

std::ptrdiff_t LineReader::ReadRaw(char* room, std::size_t size) {
    ssize_t got;
    if (fd_ < 0) {
        const std::size_t taken = std::min(size, memory_.size());
        std::memcpy(room, memory_.data(), taken);
        memory_.remove_prefix(taken);
        got = static_cast<ssize_t>(taken);
    } else {
        do got = ::read(fd_, room, size);
        while (got < 0 && errno == EINTR);
        if (got < 0) error_ = errno;
    }
    if (got <= 0) return got;
    read_ += static_cast<std::uint64_t>(got);
    asked_ = false;
    // A file that grows while it is read never shows more read than its total: at 120 bytes of a
    // file first seen with 100, the total told is 120.
    if (observer_) observer_->Progress(read_, std::max(total_, read_));
    return got;
}

// Adds what it reads to got.
bool LineReader::Read(char* room, std::size_t size, std::size_t& got) {
    const std::ptrdiff_t read = ReadRaw(room, size);
    if (read < 0) return false;
    got += static_cast<std::size_t>(read);
    // Only a read of no bytes is the end; a pipe may give fewer than asked and have more to come.
    atEnd_ = read == 0;
    return true;
}

bool LineReader::Decode(char* room, std::size_t size, std::size_t& got) {
    for (;;) {
        const Utf16Decoder::Decoded decoded = decoder_->Decode({raw_.get() + rawBegin_, rawEnd_ - rawBegin_}, room, size);
        rawBegin_ += decoded.taken;
        rawDecoded_ += decoded.taken;
        got = decoded.written;
        // Tested before the fault, so that good text ahead of it is still delivered.
        if (got > 0) return true;
        // A surrogate without its pair, or a character that the end cuts.
        if (decoded.bad || (rawAtEnd_ && rawBegin_ < rawEnd_)) return Fail(EncodingFault::efBadUtf16, rawDecoded_);
        if (rawAtEnd_) {
            atEnd_ = true;
            return true;
        }
        rawEnd_ -= rawBegin_;
        // The undecoded bytes go to the front and the next read lands right behind them, which
        // joins a character cut between two reads.
        std::memmove(raw_.get(), raw_.get() + rawBegin_, rawEnd_);
        rawBegin_ = 0;
        const std::ptrdiff_t read = ReadRaw(raw_.get() + rawEnd_, capacity_ - rawEnd_);
        if (read < 0) return false;
        rawEnd_ += static_cast<std::size_t>(read);
        rawAtEnd_ = read == 0;
    }
}

bool LineReader::Fail(EncodingFault fault, std::uint64_t offset) {
    fault_ = fault;
    faultOffset_ = offset;
    error_ = EILSEQ;
    return false;
}

// A full buffer without a line end: cut before a UTF-8 sequence that it does
// not hold whole, and before a final '\r', whose '\n' may follow.
std::size_t LineReader::SafeCut(std::size_t available) const {
    const char* bytes = buffer_.get() + begin_;
    std::size_t cut = available - CutUtf8Tail({bytes, available});
    // With 8 bytes ending in '\r' the piece is 7 long and the '\r' begins the next one. A lone
    // '\r' is not held back, as an empty piece would bring the reader no further.
    if (cut > 1 && bytes[cut - 1] == '\r') --cut;
    return cut;
}

// Asked once for each read, so that a watched input costs no more a line.
bool LineReader::Stopped() {
    // Within a line the earlier answer stands, so that cancelling never falls between two pieces
    // of one line.
    if (!lineStart_ || asked_ || !observer_) return cancelled_;
    asked_ = true;
    cancelled_ = observer_->Cancelled();
    return cancelled_;
}

bool LineReader::Deliver(std::size_t length, bool last, LinePiece& piece) {
    piece = {std::string_view(buffer_.get() + begin_, length), lineStart_, last};
    if (lineStart_) ++line_;
    lineStart_ = last;
    // For UTF-16 input this counts bytes of the decoded text, unlike the offset of a fault.
    offset_ = consumed_;
    consumed_ += length;
    begin_ += length;
    scanned_ = 0;
    return true;
}

}  // namespace convert
