/*
 * Splits CSV text into records of unquoted cells with a state machine fed one character at a time.
 * Cells collect into a record and records into the result, and each cell's end resets the state
 * for the next.
 */
#include "csvsample.h"

#include <cstdint>

namespace convert {
namespace {

class RecordSplitter {
public:
    explicit RecordSplitter(char delimiter) : delimiter_(delimiter) {}

    void Take(char c) {
        if (state_ == kQuoted) {
            // The quote may close the cell or be the first of a pair; the next character decides.
            // So "a""b" gives a"b, the second quote of the pair being added on reopening.
            if (c == '"') state_ = kClosed;
            else cell_ += c;
        } else if (c == '"' && state_ != kPlain) {
            // Opens a quoted cell, or after its closing quote writes one.
            if (state_ == kClosed) cell_ += c;
            state_ = kQuoted;
        } else if (c == delimiter_) {
            EndCell();
        } else if (c == '\n') {
            if (state_ == kPlain && cell_.ends_with('\r')) cell_.pop_back();
            EndRecord();
        } else if (!(state_ == kClosed && c == '\r')) {
            cell_ += c;
            state_ = kPlain;
        }
    }

    std::vector<CsvRecord> Records(bool complete) {
        // Without a final line end, "a,b\nc,d" yields c,d only when complete is true; otherwise
        // that record may be cut short and is dropped.
        if (complete && (!record_.empty() || !cell_.empty())) EndRecord();
        return std::move(records_);
    }

private:
    enum State : std::uint8_t { kStart, kPlain, kQuoted, kClosed };

    void EndCell() {
        record_.push_back(std::move(cell_));
        cell_.clear();
        state_ = kStart;
    }

    void EndRecord() {
        EndCell();
        records_.push_back(std::move(record_));
        record_.clear();
    }

    char delimiter_;
    State state_ = kStart;
    std::string cell_;
    CsvRecord record_;
    std::vector<CsvRecord> records_;
};

}  // namespace

std::vector<CsvRecord> SplitCsvRecords(std::string_view text, char delimiter, bool complete) {
    RecordSplitter splitter(delimiter);
    for (char c : text) splitter.Take(c);
    return splitter.Records(complete);
}

}  // namespace convert
