#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine.h"
#include "observer.h"
#include "output.h"

namespace convert {

// The fields and records of a CSV file (RFC 4180) read as its bytes come,
// piece after piece: every byte is written as it is, but the cells of one
// column, named by its header or numbered from 1, which are written anew.
class CsvCells {
public:
    static constexpr std::size_t kNoColumn = std::numeric_limits<std::size_t>::max();

    CsvCells(const Conversion& conversion, const std::string& column, char delimiter);

    // The next bytes of the input, which lie at offset in it.
    void Feed(std::string_view bytes, std::uint64_t offset, Output& out, Observer& observer);
    // The input has ended: its last cell is.
    void EndInput(Output& out, Observer& observer);

    char Delimiter() const { return delimiter_; }
    void SetDelimiter(char delimiter) { delimiter_ = delimiter; }
    // The first cell begins after a byte order mark of that length.
    void SkipMark(std::size_t length) { cellOffset_ = lineStart_ = cellLineStart_ = length; }
    // The header ended without the column: what follows is no cell of it.
    bool Missing() const { return missing_; }
    // The header is read, or there is none: the column is known.
    bool PastHeader() const { return !InHeader(); }
    // Some record had the column, or it was named by its header.
    bool Reached() const { return byName_ || reached_; }

    // At the start of a record past the header, on that line, nothing held.
    bool AtRecordStart(std::uint64_t line) const;
    // These cells as they stand at the start of a record on that line and
    // offset: a block's own, to read it alone.
    CsvCells ForBlock(std::uint64_t line, std::uint64_t offset) const;
    // Goes on from where the cells of the block that follows, read alone
    // from its record start, ended.
    void Continue(const CsvCells& block);

private:
    enum State : std::uint8_t { kStart, kPlain, kQuoted, kClosed };

    bool InHeader() const { return byName_ && record_ == 0; }
    std::size_t Advance(std::size_t at);
    void StartField(std::size_t at);
    // A line begins at the piece's byte at.
    void NewLine(std::size_t at);
    void EndPiece();
    void Keep(std::string_view bytes);
    std::string_view Cell(std::size_t end);
    void EndField(std::size_t end, bool recordEnd);
    void Compare(std::string_view cell);
    void Overflow();
    void TooLong(std::string_view cell);
    void Rewrite(std::string_view cell, std::size_t end);

    Conversion conversion_;
    std::string name_;
    std::size_t target_;
    bool byName_;
    char delimiter_;
    State state_ = kStart;
    std::size_t field_ = 0;
    std::uint64_t record_ = 0;
    std::string cell_;
    bool diverting_ = false;
    bool missing_ = false;
    bool reached_ = false;
    std::uint64_t line_ = 1;
    std::uint64_t cellOffset_ = 0;
    std::uint64_t cellLine_ = 0;
    std::uint64_t lineStart_ = 0;  // where line_ begins in the input
    std::uint64_t cellLineStart_ = 0;
    // The piece being read, where it lies in the input, how much of it was
    // written out, and where its current cell began; where it goes.
    std::string_view piece_;
    std::uint64_t pieceOffset_ = 0;
    std::size_t copied_ = 0;
    std::size_t cellStart_ = 0;
    Output* out_ = nullptr;
    Observer* observer_ = nullptr;
};

}  // namespace convert
