/*
 * Copies the input piece by piece, putting the new text in place of each chosen change's bytes. It
 * makes one forward pass with a single cursor into the list, so the changes must be in ascending
 * order of offset and must not overlap. Whether all of them found their place is known only at the
 * end, after output has been written.
 */
#include "chosenchanges.h"

#include <algorithm>

#include "encodedstream.h"

namespace convert {
namespace {

class ChangeWriter {
public:
    ChangeWriter(const ChangeList& list, const std::vector<bool>& chosen, Output& out)
        : list_(list), chosen_(chosen), out_(out) {
        NextChosen();
    }

    // A piece of the input, which begins at offset.
    void Take(std::string_view bytes, std::uint64_t offset) {
        const std::uint64_t end = offset + bytes.size();
        std::uint64_t at = offset;
        // A piece of 50 bytes at offset 100 with a change at 120 of length 10: bytes 100 to 119
        // are copied, the new text is written, skipTo_ becomes 130, and 130 to 149 are copied.
        while (at < end) {
            if (skipTo_ > at) {
                // A change may run past this piece; skipTo_ is kept, and the next piece drops the
                // rest.
                at = std::min(skipTo_, end);
            } else if (next_ < list_.Changes() && list_.ChangeAt(next_).offset < at) {
                // Behind what is written: the changes are not this input's.
                broken_ = true;
                next_ = list_.Changes();
            } else if (next_ < list_.Changes() && list_.ChangeAt(next_).offset < end) {
                const ChangeList::Change& change = list_.ChangeAt(next_);
                out_.Write(bytes.substr(at - offset, change.offset - at));
                out_.Write(list_.Written(change));
                at = change.offset;
                skipTo_ = change.offset + change.length;
                ++next_;
                NextChosen();
            } else {
                out_.Write(bytes.substr(at - offset));
                at = end;
            }
        }
        read_ = end;
    }

    // Every chosen change met its bytes.
    bool Whole() const { return !broken_ && next_ == list_.Changes() && skipTo_ <= read_; }

private:
    // Leaves next_ on a chosen change or at the list's end; chosen_ needs an entry for each
    // change.
    void NextChosen() {
        while (next_ < list_.Changes() && !chosen_[next_]) ++next_;
    }

    const ChangeList& list_;
    const std::vector<bool>& chosen_;
    Output& out_;
    std::size_t next_ = 0;
    std::uint64_t skipTo_ = 0;
    std::uint64_t read_ = 0;
    bool broken_ = false;
};

}  // namespace

Outcome WriteChosenChanges(LineReader& in, const ChangeList& list, const std::vector<bool>& chosen, Output& out) {
    return WriteAsInput(in, out, [&](Output& text) {
        ChangeWriter writer(list, chosen, text);
        LinePiece piece;
        while (in.NextLines(piece)) writer.Take(piece.bytes, in.Offset());
        return writer.Whole() ? Outcome::ocConverted : Outcome::ocCancelled;
    });
}

}  // namespace convert
