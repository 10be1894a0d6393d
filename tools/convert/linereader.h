#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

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
class LineReader {
public:
    static constexpr std::size_t kCapacity = 64 * 1024;

    explicit LineReader(int fd, std::size_t capacity = kCapacity);
    LineReader(std::string_view memory, std::size_t capacity);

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
    bool Fill();
    // Moves the bytes not yet delivered to the buffer's start and reads more;
    // false on a read error.
    bool Refill();
    std::size_t SafeCut(std::size_t available) const;
    bool Deliver(std::size_t length, bool last, LinePiece& piece);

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
    std::uint64_t consumed_ = 0;
    std::uint64_t offset_ = 0;
    std::uint64_t line_ = 0;
};

}  // namespace convert
