#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "observer.h"
#include "textencoding.h"
#include "utf16.h"

namespace convert {

// A line, or a piece of one too long for the buffer. Its bytes end with the
// line's '\n' in the last piece, unless the input ends without one.
struct LinePiece {
    std::string_view bytes;
    bool first;  // begins the line
    bool last;   // ends it
};

// Reads a file descriptor, or memory, line by line in a buffer of fixed
// size, so that memory stays the same whatever the length of a line. A line
// that fits comes whole; a longer one comes in pieces that end on a UTF-8
// character boundary and never between '\r' and '\n'.
// The input's start tells its encoding: UTF-16 comes as UTF-8, without its
// byte order mark, and the lone CRs that end lines come as LF (and the LFs
// as CR), so that the pieces, their lines and places are those of that text.
class LineReader {
public:
    static constexpr std::size_t kCapacity = 64 * 1024;

    explicit LineReader(int fd, std::size_t capacity = kCapacity);
    LineReader(std::string_view memory, std::size_t capacity);

    // Tells the observer how much of the input was read after each read, and
    // asks it at the start of a line, once for each buffer read, whether to
    // stop: Next() then ends the input there, and Cancelled() is true.
    void Watch(Observer& observer) { observer_ = &observer; }
    bool Cancelled() const { return cancelled_; }

    // Reads the input's start, to learn its encoding and line ends; false
    // when it cannot be read (Error(), and Fault() for an encoding). Next()
    // opens the input if this was not called.
    bool Open();
    const TextEncoding& Encoding() const { return encoding_; }
    // A fault is a read error too: Error() is then EILSEQ. FaultOffset() is
    // the number of the input's bytes that were read well before it.
    EncodingFault Fault() const { return fault_; }
    std::uint64_t FaultOffset() const { return faultOffset_; }

    // False at the end of the input, and on a read error (then Error()).
    bool Next(LinePiece& piece);
    // The same, but every whole line the buffer holds at once, as one piece
    // marked first and last; a line too long for the buffer still comes in
    // pieces. Line() is then the number of the last line of the piece.
    bool NextLines(LinePiece& piece);
    int Error() const { return error_; }
    // A person types the input at a terminal: lines come one by one.
    bool Interactive() const;
    // Where the last piece began in the input, and the number of its line
    // from 1.
    std::uint64_t Offset() const { return offset_; }
    std::uint64_t Line() const { return line_; }

private:
    bool ReadStart();
    void StartDecoding(std::size_t markLength);
    bool Fill();
    // Moves the bytes not yet delivered to the buffer's start and reads more;
    // false on a read error.
    bool Refill();
    // The input's own bytes: how many came, 0 at its end, -1 on an error.
    std::ptrdiff_t ReadRaw(char* room, std::size_t size);
    bool Read(char* room, std::size_t size, std::size_t& got);
    bool Decode(char* room, std::size_t size, std::size_t& got);
    bool Fail(EncodingFault fault, std::uint64_t offset);
    std::size_t SafeCut(std::size_t available) const;
    bool Deliver(std::size_t length, bool last, LinePiece& piece);
    bool Stopped();

    int fd_ = -1;
    std::string_view memory_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::size_t scanned_ = 0;  // bytes from begin_ known to hold no '\n'
    bool atEnd_ = false;
    bool lineStart_ = true;
    int error_ = 0;
    bool opened_ = false;
    TextEncoding encoding_;
    EncodingFault fault_ = EncodingFault::efNone;
    std::uint64_t faultOffset_ = 0;
    // UTF-16 input: its bytes not yet decoded, and how many were.
    std::optional<Utf16Decoder> decoder_;
    std::unique_ptr<char[]> raw_;
    std::size_t rawBegin_ = 0;
    std::size_t rawEnd_ = 0;
    bool rawAtEnd_ = false;
    std::uint64_t rawDecoded_ = 0;
    std::uint64_t consumed_ = 0;
    std::uint64_t offset_ = 0;
    std::uint64_t line_ = 0;
    Observer* observer_ = nullptr;
    std::uint64_t total_ = 0;
    std::uint64_t read_ = 0;
    bool asked_ = true;  // since the last read
    bool cancelled_ = false;
};

}  // namespace convert
