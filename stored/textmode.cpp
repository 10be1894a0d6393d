#include "textmode.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

#include "blockpool.h"
#include "engine.h"
#include "newlinecount.h"

namespace convert {
namespace {

constexpr std::string_view kUriScheme = "tel:";
// A link with more numbers than this in its text is left as it is.
constexpr std::size_t kLinkNumbers = 4;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The link's numbers, found in its text.
struct LinkNumbers {
    std::array<Found, kLinkNumbers> found;
    std::size_t count = 0;
    bool more = false;  // numbers beyond those, or other digits
};

class TextConverter {
public:
    TextConverter(const Conversion& conversion, Output& out, Observer& observer)
        : conversion_(conversion), out_(out), observer_(observer) {}

    // A piece of the input: whole lines, or a part of a long one; its
    // first line's number and where it lies.
    void Piece(const LinePiece& piece, std::uint64_t line, std::uint64_t offset) {
        line_ = line;
        offset_ = offset;
        if (piece.first) lineStart_ = offset;
        Read(piece);
    }

    // A link left as it is runs on past the piece, up to its "</a": the
    // next piece begins inside it.
    bool LinkRunsOn() const { return linkRunsOn_; }
    void RunOnLink(bool runsOn) { linkRunsOn_ = runsOn; }

private:
    void Read(const LinePiece& piece) {
        text_ = piece.bytes;
        copied_ = 0;
        counted_ = 0;
        OldNumberFinder finder(text_, !piece.first, !piece.last);
        std::size_t at = 0;
        if (linkRunsOn_) at = RunOnLink(finder, 0);
        while (at < text_.size()) {
            const std::optional<TelLink> link = FindTelLink(text_, at);
            Prose(finder, at, link ? link->uri : text_.size());
            if (!link) break;
            at = Link(finder, *link);
        }
        out_.Write(text_.substr(copied_));
        // Cut inside a link's tag, the piece may have split its href.
        linkRunsOn_ = linkRunsOn_ || (!piece.last && EndsInLinkTag(text_));
    }

    // The numbers that begin in text[from, to), written anew.
    void Prose(OldNumberFinder& finder, std::size_t from, std::size_t to) {
        for (std::optional<Found> found; (found = finder.Next(from)) && found->begin < to; from = found->end)
            Convert(*found);
    }

    // The same numbers left as they are, for a link that cannot be checked.
    void Leave(OldNumberFinder& finder, std::size_t from, std::size_t to, Reason why) {
        for (std::optional<Found> found; (found = finder.Next(from)) && found->begin < to; from = found->end)
            LeaveInLink(Number(*found), DecideNumber(Number(*found), conversion_), why);
    }

    // A link left as it is, from text[from] up to its "</a".
    std::size_t RunOnLink(OldNumberFinder& finder, std::size_t from) {
        const std::size_t end = LinkTextEnd(text_, from);
        linkRunsOn_ = end == TelLink::kBeyond;
        Leave(finder, from, linkRunsOn_ ? text_.size() : end, Reason::rsLinkCut);
        return linkRunsOn_ ? text_.size() : end;
    }

    // Past the '\n' of the line that holds text[at], or the piece's end.
    std::size_t LineEnd(std::size_t at) const {
        const std::size_t newline = text_.find('\n', at);
        return newline == std::string_view::npos ? text_.size() : newline + 1;
    }

    // Where the prose resumes after the link.
    std::size_t Link(OldNumberFinder& finder, const TelLink& link) {
        const std::string_view uri = text_.substr(link.uri, link.numberEnd - link.uri);
        const Href href = ReadHref(uri.substr(kUriScheme.size()));
        if (href.tel.verdict == Decision::vdNoNumber) return link.numberEnd;
        if (link.text == TelLink::kBeyond) {
            // Its tag or text runs past its line, as past a block's end.
            LeaveHref(uri, href, Reason::rsLinkCut);
            const std::size_t lineEnd = LineEnd(link.uri);
            Leave(finder, link.numberEnd, lineEnd, Reason::rsLinkCut);
            return RunOnLink(finder, lineEnd);
        }
        if (Agree(href, Numbers(finder, link))) {
            if (href.Old()) Write(link.uri, uri, href.tel.text.View());
            else if (href.tel.verdict == Decision::vdLeave) LeaveAs(uri, href.tel);
            Prose(finder, link.numberEnd, link.textEnd);
        } else {
            LeaveHref(uri, href, Reason::rsLinkMismatch);
            Leave(finder, link.numberEnd, link.textEnd, Reason::rsLinkMismatch);
        }
        return link.textEnd;
    }

    // The href's number as a tel: URI and in E.164; only one of the old
    // plan is written anew, for one of today's dials as it stands.
    struct Href {
        Decision tel;
        Decision e164;
        bool Old() const { return tel.verdict == Decision::vdRewrite; }
    };

    Href ReadHref(std::string_view number) const {
        const std::uint8_t origin = conversion_.origin;
        return {DecideStoredNumber(number, {TERNAVEL_FORM_TEL, origin}),
                DecideStoredNumber(number, {TERNAVEL_FORM_E164, origin})};
    }

    void LeaveHref(std::string_view uri, const Href& href, Reason why) {
        if (href.Old()) observer_.Unconverted(LineOf(Place(uri)), uri, why);
        else LeaveAs(uri, href.tel);
    }

    LinkNumbers Numbers(OldNumberFinder& finder, const TelLink& link) {
        LinkNumbers numbers;
        std::size_t at = link.text;
        for (std::optional<Found> found; (found = finder.Next(at)) && found->begin < link.textEnd; at = found->end) {
            if (OtherDigits(at, found->begin) || numbers.count == kLinkNumbers) numbers.more = true;
            else numbers.found[numbers.count++] = *found;
        }
        numbers.more = numbers.more || OtherDigits(at, link.textEnd);
        return numbers;
    }

    // Digits of the link's text outside its numbers and its tags.
    bool OtherDigits(std::size_t from, std::size_t to) const {
        for (std::size_t at = from; at < to; ++at) {
            if (text_[at] == '<') at = std::min(text_.find('>', at), to);
            else if (IsDigit(text_[at])) return true;
        }
        return false;
    }

    // Whether the href and every number of the text dial one same number.
    bool Agree(const Href& href, const LinkNumbers& numbers) const {
        if (numbers.more) return false;
        const Conversion e164{TERNAVEL_FORM_E164, conversion_.origin};
        for (std::size_t i = 0; i < numbers.count; ++i) {
            const Decision text = DecideNumber(Number(numbers.found[i]), e164);
            const bool readable = text.verdict != Decision::vdLeave && href.e164.verdict != Decision::vdLeave;
            if (!readable || text.text.View() != href.e164.text.View()) return false;
        }
        return true;
    }

    // The number of the line that holds text[at], for at that never goes back.
    std::uint64_t LineOf(std::size_t at) {
        const std::string_view passed = text_.substr(counted_, at - counted_);
        line_ += CountNewlines(passed);
        if (const void* newline = ::memrchr(passed.data(), '\n', passed.size()))
            lineStart_ = offset_ + Place(passed) + (static_cast<const char*>(newline) - passed.data()) + 1;
        counted_ = at;
        return line_;
    }

    std::size_t Place(std::string_view part) const { return static_cast<std::size_t>(part.data() - text_.data()); }

    std::string_view Number(const Found& found) const { return text_.substr(found.begin, found.end - found.begin); }

    void Convert(const Found& found) {
        const std::string_view number = Number(found);
        const Decision decision = DecideNumber(number, conversion_);
        if (decision.verdict == Decision::vdRewrite) Write(found.begin, number, decision.text.View());
        else LeaveAs(number, decision);
    }

    void Write(std::size_t at, std::string_view before, std::string_view after) {
        out_.Write(text_.substr(copied_, at - copied_));
        out_.Write(after);
        copied_ = at + before.size();
        const std::uint64_t line = LineOf(at);
        observer_.Rewritten({line, offset_ + at - lineStart_ + 1, offset_ + at, before.size(), before, after, after});
    }

    // A shape that reads as no number at all, like 12 05 96 10, never was one.
    void LeaveAs(std::string_view number, const Decision& decision) {
        if (decision.verdict == Decision::vdLeave && decision.why == Reason::rsUnrecognised)
            observer_.Unconverted(LineOf(Place(number)), number, decision.why);
    }

    void LeaveInLink(std::string_view number, const Decision& decision, Reason why) {
        if (decision.verdict == Decision::vdRewrite) observer_.Unconverted(LineOf(Place(number)), number, why);
        else LeaveAs(number, decision);
    }

    const Conversion conversion_;
    Output& out_;
    Observer& observer_;
    std::string_view text_;
    std::size_t copied_ = 0;
    std::uint64_t line_ = 0;  // of text_[counted_]
    std::uint64_t offset_ = 0;  // of text_ in the input
    std::size_t counted_ = 0;
    std::uint64_t lineStart_ = 0;  // where the line of text_[counted_] begins in the input
    // A link left as it is runs on into this piece, up to its "</a".
    bool linkRunsOn_ = false;
};

// Whole lines read alone, as if no link ran on into them: right unless one
// did, which the writer sees.
class TextJob : public BlockJob {
public:
    TextJob(const Conversion& conversion, std::string block, std::uint64_t firstLine, std::uint64_t offset)
        : BlockJob(std::move(block), firstLine, offset), conversion_(conversion) {}
    void Convert(Output& out, Observer& observer) override {
        TextConverter text(conversion_, out, observer);
        text.Piece({Input(), true, true}, FirstLine(), Offset());
        linkRunsOn_ = text.LinkRunsOn();
    }
    bool LinkRunsOn() const { return linkRunsOn_; }

private:
    const Conversion conversion_;
    bool linkRunsOn_ = false;
};

class TextRun {
public:
    TextRun(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer, unsigned workers)
        : conversion_{*settings.form, settings.origin}, in_(in), out_(out), observer_(observer),
          text_(conversion_, out, observer) {
        if (workers > 1) pool_.emplace(workers, observer);
        if (pool_ && !pool_->Working()) pool_.reset();
    }

    // Whole lines are taken as many at once as the buffer holds.
    Outcome Run() {
        LinePiece piece;
        for (bool midLine = false;; midLine = !piece.last) {
            const std::uint64_t first = in_.Line() + (midLine ? 0 : 1);
            if (!in_.NextLines(piece)) break;
            if (pool_ && piece.first && piece.last) {
                if (pool_->Full()) Take();
                pool_->Submit(std::make_unique<TextJob>(conversion_, pool_->Copy(piece.bytes), first, in_.Offset()));
            } else {
                Drain();
                text_.Piece(piece, first, in_.Offset());
            }
        }
        Drain();
        return Outcome::ocConverted;
    }

private:
    void Drain() {
        while (pool_ && !pool_->Empty()) Take();
    }

    void Take() {
        std::unique_ptr<BlockJob> block = pool_->TakeOldest();
        const auto& job = static_cast<const TextJob&>(*block);
        if (text_.LinkRunsOn()) {
            text_.Piece({job.Input(), true, true}, job.FirstLine(), job.Offset());
        } else {
            job.Deliver(out_, observer_);
            text_.RunOnLink(job.LinkRunsOn());
        }
        pool_->Recycle(std::move(block));
    }

    const Conversion conversion_;
    LineReader& in_;
    Output& out_;
    Observer& observer_;
    TextConverter text_;
    std::optional<BlockPool> pool_;
};

}  // namespace

Outcome ConvertText(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer, unsigned workers) {
    return TextRun(settings, in, out, observer, workers).Run();
}

}  // namespace convert
