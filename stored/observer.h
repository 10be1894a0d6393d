#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace convert {

class BlockRecord;

// Why a number was left as it stood.
enum class Reason : std::uint8_t {
    rsUnrecognised,  // its zone has no new prefix for the origin, or it reads as no French number
    rsNoNewForm,     // neither a number of the 10-digit plan nor an international one
    rsTooLong,       // more than the 23 characters a number can have
    rsNotANumber,    // holds more than digits and separators
    rsForeign,       // written as a foreign number: nothing to convert, no trouble
    rsLinkMismatch,  // a tel: link and its text, which change together or not at all
    rsLinkCut,       // a tel: link that runs past its line, or past a piece of a longer one
};

// One number written anew: its text before and after, the line and the byte
// of that line (from 1) where its text begins, and where its bytes lay in
// the input and what was written in their place (the same texts, unless
// quoting or folding surrounds them).
struct Rewrite {
    std::uint64_t line;
    std::uint64_t column;
    std::uint64_t offset;
    std::size_t length;
    std::string_view before;
    std::string_view after;
    std::string_view written;
};

// Told by a conversion of everything it did to numbers.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void Rewritten(const Rewrite& rewrite) = 0;
    virtual void Unconverted(std::uint64_t line, std::string_view text, Reason why) = 0;
    // Numbers written anew whose texts are not told, as the output shows
    // each: the lines mode's.
    virtual void Converted(std::uint64_t /*count*/) {}
    // A line of more characters than a number text holds, of which only the
    // first were taken.
    virtual void Cut(std::uint64_t line, std::uint64_t characters) = 0;
    // How many of the input's bytes have been read, of total (0 when its
    // size is not known), told after each read.
    virtual void Progress(std::uint64_t /*read*/, std::uint64_t /*total*/) {}
    // Asked between lines, once for each buffer read: true ends the
    // conversion there.
    virtual bool Cancelled() const { return false; }

    // Where a worker keeps what it tells of a block read apart, and how this
    // observer is told it once the blocks before it are: by default, told
    // again as it was told. An observer that keeps what it is told may keep
    // a record its own way, filled by the worker, to take at once.
    virtual std::unique_ptr<BlockRecord> NewBlockRecord();
    virtual void TakeBlockRecord(BlockRecord& record);
};

}  // namespace convert
