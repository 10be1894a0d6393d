#include "vcardmode.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "ascii/asciicase.h"
#include "blockpool.h"
#include "engine.h"
#include "newlinecount.h"
#include "textencoding.h"
#include "vcardproperty.h"

namespace convert {
namespace {

// A TEL content line is held whole to be rewritten; one longer than this is
// no telephone number and is copied as it is.
constexpr std::size_t kPropertyCapacity = 4096;
constexpr std::size_t kFoldWidth = 75;
constexpr std::string_view kUriScheme = "tel:";
constexpr std::string_view kBegin = "begin:";
constexpr std::string_view kVersion = "version:";
// How much of an over-long value the report shows.
constexpr std::size_t kShownCapacity = 256;

std::string_view LineEndOf(std::string_view line) {
    if (line.ends_with("\r\n")) return "\r\n";
    if (line.ends_with('\n')) return "\n";
    return {};
}

// The value as written from the column that its line has reached: folded
// wherever it would take a line past 75 octets.
std::string Folded(std::string_view value, std::size_t column, std::string_view lineEnd) {
    std::string out;
    std::size_t room = kFoldWidth > column ? kFoldWidth - column : 0;
    for (;;) {
        const std::size_t taken = std::min(room, value.size());
        out += value.substr(0, taken);
        value.remove_prefix(taken);
        if (value.empty()) return out;
        out += lineEnd;
        out += ' ';
        room = kFoldWidth - 1;
    }
}

// The value in the conversion's form. A tel: URI stays a URI, with its
// parameters: in the tel form, or in E.164 after "tel:". A text value
// becomes a URI only where the card's version lets TEL hold one and the
// property says VALUE=uri; elsewhere the tel form writes the international
// text.
struct NewValue {
    Decision decision;
    std::string text;
};

NewValue NewTelValue(const VcardProperty& property, const Conversion& conversion, bool uriCard) {
    const std::string_view value = property.value;
    if (!ascii::SameWithoutCase(value, 0, kUriScheme)) {
        const bool uri = uriCard && property.uri;
        const bool asText = conversion.form == TERNAVEL_FORM_TEL && !uri;
        const Decision decision =
            DecideStoredNumber(value, {asText ? TERNAVEL_FORM_INTERNATIONAL : conversion.form, conversion.origin});
        return {decision, std::string(decision.text.View())};
    }
    std::string_view number = value.substr(kUriScheme.size());
    const std::string_view parameters = number.substr(std::min(number.find(';'), number.size()));
    number.remove_suffix(parameters.size());
    const bool e164 = conversion.form == TERNAVEL_FORM_E164;
    const ternavel_form form = e164 ? conversion.form : TERNAVEL_FORM_TEL;
    const Decision decision = DecideStoredNumber(number, {form, conversion.origin});
    return {decision, std::string(e164 ? kUriScheme : "") + std::string(decision.text.View()) +
                          std::string(parameters)};
}

// What the lines before a block leave to it: whether TEL may hold a URI,
// as only a vCard 4.0 lets it, and the last line end seen, for a last line
// without one.
struct CardState {
    bool uriCard = false;
    std::string_view lineEnd = "\r\n";
};

// What a line that begins a card or gives its version says of TEL's URIs;
// nothing for any other line.
std::optional<bool> CardLine(std::string_view line) {
    // Most lines are told by their first letter, which every line has read.
    const char first = line.empty() ? '\0' : static_cast<char>(line[0] | 0x20);
    if (first != kBegin[0] && first != kVersion[0]) return std::nullopt;
    if (ascii::SameWithoutCase(line, 0, kBegin)) return false;
    if (!ascii::SameWithoutCase(line, 0, kVersion)) return std::nullopt;
    line.remove_prefix(kVersion.size());
    return line.substr(0, line.size() - LineEndOf(line).size()) == "4.0";
}

bool Continues(std::string_view line) { return !line.empty() && (line[0] == ' ' || line[0] == '\t'); }

// A TEL content line begun, held whole to be written anew.
struct HeldTel {
    std::string bytes;
    std::uint64_t line = 0;
    std::uint64_t offset = 0;
};

class VcardLines {
public:
    VcardLines(const Conversion& conversion, Output& out, Observer& observer, const CardState& state)
        : conversion_(conversion), out_(out), observer_(observer), state_(state) {}

    // Whole lines: those that cannot be TEL are copied in runs.
    void Lines(std::string_view block, std::uint64_t number, std::uint64_t offset) {
        std::size_t copyFrom = 0;
        for (std::size_t at = 0; at < block.size(); ++number) {
            const std::size_t end = std::min(block.find('\n', at), block.size() - 1) + 1;
            const std::string_view line = block.substr(at, end - at);
            if (holding_ && Continues(line)) {
                Hold(line);
                copyFrom = end;
            } else {
                Finish();
                See(line);
                if (MayNameTel(line)) {
                    out_.Write(block.substr(copyFrom, at - copyFrom));
                    Start(line, number, offset + at);
                    copyFrom = end;
                }
            }
            at = end;
        }
        out_.Write(block.substr(copyFrom));
    }

    // A piece of a line too long for the buffer, of the line numbered so.
    void Piece(const LinePiece& piece, std::uint64_t number, std::uint64_t offset) {
        if (piece.first && !Continues(piece.bytes)) {
            Finish();
            See(piece.bytes);
            if (MayNameTel(piece.bytes)) return Start(piece.bytes, number, offset);
        }
        if (holding_)
            Hold(piece.bytes);
        else
            out_.Write(piece.bytes);
    }

    void Finish() {
        if (!holding_) return;
        holding_ = false;
        const std::string_view lineEnd = LineEndOf(held_.bytes);
        const std::string_view body = std::string_view(held_.bytes).substr(0, held_.bytes.size() - lineEnd.size());
        const VcardProperty property = ReadVcardProperty(body);
        if (!property.tel || !property.hasValue) return out_.Write(held_.bytes);
        const NewValue value = NewTelValue(property, conversion_, state_.uriCard);
        const Decision::Verdict verdict = value.decision.verdict;
        if (verdict == Decision::vdLeave) observer_.Unconverted(held_.line, property.value, value.decision.why);
        if (verdict != Decision::vdRewrite || value.text == property.value) return out_.Write(held_.bytes);
        Replace(body, property, value.text, lineEnd);
    }

    const CardState& State() const { return state_; }
    void SetState(const CardState& state) { state_ = state; }

    // The TEL line held, which lines to come may still continue, taken
    // away unwritten; empty when none is.
    HeldTel TakeHeld() {
        HeldTel held;
        if (holding_) std::swap(held, held_);
        holding_ = false;
        return held;
    }

private:
    void Start(std::string_view line, std::uint64_t number, std::uint64_t offset) {
        holding_ = true;
        held_.line = number;
        held_.offset = offset;
        held_.bytes.clear();
        Hold(line);
    }

    // A content line's first line: its line end is the file's, and one
    // that begins a card or gives its version says whether TEL may hold a
    // URI.
    void See(std::string_view line) {
        if (const std::string_view end = LineEndOf(line); !end.empty()) state_.lineEnd = end;
        if (const std::optional<bool> uriCard = CardLine(line)) state_.uriCard = *uriCard;
    }

    void Hold(std::string_view bytes) {
        const std::size_t room = kPropertyCapacity - held_.bytes.size();
        if (bytes.size() <= room) {
            held_.bytes += bytes;
            return;
        }
        // No telephone number: copied as it is, and named by its beginning.
        holding_ = false;
        held_.bytes += bytes.substr(0, room);
        out_.Write(held_.bytes);
        out_.Write(bytes.substr(room));
        const VcardProperty property = ReadVcardProperty(held_.bytes);
        std::string_view shown = std::string_view(property.value).substr(0, kShownCapacity);
        shown.remove_suffix(CutUtf8Tail(shown));
        if (property.tel) observer_.Unconverted(held_.line, shown, Reason::rsTooLong);
    }

    void Replace(std::string_view body, const VcardProperty& property, const std::string& text,
                 std::string_view lineEnd) {
        const std::size_t lineStart = body.rfind('\n', property.valueAt - 1) + 1;  // npos + 1 is 0
        const std::size_t column = property.valueAt - lineStart;
        const std::string written = Folded(text, column, lineEnd.empty() ? state_.lineEnd : lineEnd);
        out_.Write(body.substr(0, property.valueAt));
        out_.Write(written);
        out_.Write(lineEnd);
        // A value may begin on a folded line of its property.
        const std::uint64_t line = held_.line + CountNewlines(body.substr(0, lineStart));
        observer_.Rewritten({line, column + 1, held_.offset + property.valueAt, body.size() - property.valueAt,
                             property.value, text, written});
    }

    const Conversion conversion_;
    Output& out_;
    Observer& observer_;
    CardState state_;
    HeldTel held_;
    bool holding_ = false;
};

// Where the TEL line that ends the bytes, folds and all, begins, when the
// lines after them may still continue it: one held longer than a TEL line can
// be is copied as it is wherever it ends.
std::size_t OpenTelStart(std::string_view bytes) {
    const std::size_t limit = bytes.size() > kPropertyCapacity ? bytes.size() - kPropertyCapacity : 0;
    for (std::size_t end = bytes.size(); end > limit;) {
        const std::size_t start = end >= 2 ? bytes.rfind('\n', end - 2) + 1 : 0;  // npos + 1 is 0
        const std::string_view line = bytes.substr(start, end - start);
        if (!Continues(line)) return start >= limit && MayNameTel(line) ? start : bytes.size();
        end = start;
    }
    return bytes.size();
}

// Whether TEL may hold a URI after the bytes: the last line that begins a
// card or gives its version says so, else what came before them.
bool UriCardAfter(std::string_view bytes, bool before) {
    for (std::size_t end = bytes.size(); end > 0;) {
        const std::size_t start = end >= 2 ? bytes.rfind('\n', end - 2) + 1 : 0;
        if (const std::optional<bool> uriCard = CardLine(bytes.substr(start, end - start))) return *uriCard;
        end = start;
    }
    return before;
}

// Whole lines that no TEL line runs into or out of, read by a worker.
class VcardJob : public BlockJob {
public:
    VcardJob(const Conversion& conversion, const CardState& start, std::string block, std::uint64_t firstLine,
             std::uint64_t offset)
        : BlockJob(std::move(block), firstLine, offset), conversion_(conversion), state_(start) {}
    void Convert(Output& out, Observer& observer) override {
        VcardLines lines(conversion_, out, observer, state_);
        lines.Lines(Input(), FirstLine(), Offset());
        lines.Finish();
        state_ = lines.State();
    }
    // Once converted, what the lines after it start from.
    const CardState& End() const { return state_; }

private:
    const Conversion conversion_;
    CardState state_;
};

class VcardConverter {
public:
    VcardConverter(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer, unsigned workers)
        : conversion_{*settings.form, settings.origin}, in_(in), out_(out), observer_(observer),
          lines_(conversion_, out, observer, {}) {
        if (workers > 1) pool_.emplace(workers, observer);
        if (pool_ && !pool_->Working()) pool_.reset();
    }

    // Whole lines are taken as many at once as the buffer holds.
    Outcome Run() {
        LinePiece piece;
        for (std::uint64_t next = in_.Line() + 1; in_.NextLines(piece); next = in_.Line() + 1) {
            // The last line, without a line end, is folded with the one before.
            if (pool_ && piece.first && piece.last && piece.bytes.ends_with('\n'))
                Submit(piece.bytes, next, in_.Offset());
            else
                Alone(piece, next);
        }
        Drain();
        TakeCarried();
        lines_.Finish();
        return Outcome::ocConverted;
    }

private:
    void Alone(const LinePiece& piece, std::uint64_t next) {
        Drain();
        TakeCarried();
        if (piece.first && piece.last)
            lines_.Lines(piece.bytes, next, in_.Offset());
        else
            lines_.Piece(piece, in_.Line(), in_.Offset());
        uriCard_ = lines_.State().uriCard;
        // A TEL line held at a line's end goes with the block that may continue it.
        if (pool_ && piece.last) carried_ = lines_.TakeHeld();
    }

    // The block after the TEL line carried from before, which it may
    // continue, and without the one that ends it, which the next may.
    void Submit(std::string_view bytes, std::uint64_t next, std::uint64_t offset) {
        const bool carrying = !carried_.bytes.empty();
        std::string block = pool_->Copy(carried_.bytes);
        block += bytes;
        const std::uint64_t line = carrying ? carried_.line : next;
        const std::uint64_t at = carrying ? carried_.offset : offset;
        const std::size_t open = OpenTelStart(block);
        carried_.bytes.assign(block, open);
        // The block's last line is the reader's.
        carried_.line = in_.Line() + 1 - CountNewlines(carried_.bytes);
        carried_.offset = at + open;
        block.resize(open);
        if (block.empty()) return;
        // Its line end is never needed: every line of a block has its own.
        const CardState start{uriCard_};
        uriCard_ = UriCardAfter(block, uriCard_);
        if (pool_->Full()) Take();
        pool_->Submit(std::make_unique<VcardJob>(conversion_, start, std::move(block), line, at));
    }

    void TakeCarried() {
        if (carried_.bytes.empty()) return;
        lines_.Lines(carried_.bytes, carried_.line, carried_.offset);
        carried_.bytes.clear();
    }

    void Drain() {
        while (pool_ && !pool_->Empty()) Take();
    }

    void Take() {
        std::unique_ptr<BlockJob> block = pool_->TakeOldest();
        const auto& job = static_cast<const VcardJob&>(*block);
        job.Deliver(out_, observer_);
        lines_.SetState(job.End());
        pool_->Recycle(std::move(block));
    }

    const Conversion conversion_;
    LineReader& in_;
    Output& out_;
    Observer& observer_;
    VcardLines lines_;
    std::optional<BlockPool> pool_;
    HeldTel carried_;
    bool uriCard_ = false;  // after the blocks given to the workers
};
}  // namespace

Outcome ConvertVcard(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer, unsigned workers) {
    return VcardConverter(settings, in, out, observer, workers).Run();
}

}  // namespace convert
