#include "vcardmode.h"

#include <algorithm>

#include "ascii/asciicase.h"
#include "engine.h"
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

// CR LF is tried first because such a line also ends in LF, and the shorter match would leave the
// CR in the value.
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

class VcardConverter {
public:
    VcardConverter(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer)
        : conversion_{*settings.form, settings.origin}, in_(in), out_(out), observer_(observer) {}

    Outcome Run() {
        LinePiece piece;
        for (std::uint64_t next = in_.Line() + 1; in_.NextLines(piece); next = in_.Line() + 1) {
            if (piece.first && piece.last)
                Lines(piece.bytes, next, in_.Offset());
            else
                Piece(piece);
        }
        Finish();
        return Outcome::ocConverted;
    }

private:
    static bool Continues(std::string_view line) {
        return !line.empty() && (line[0] == ' ' || line[0] == '\t');
    }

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

    // A piece of a line too long for the buffer.
    void Piece(const LinePiece& piece) {
        if (piece.first && !Continues(piece.bytes)) {
            Finish();
            See(piece.bytes);
            if (MayNameTel(piece.bytes)) return Start(piece.bytes, in_.Line(), in_.Offset());
        }
        if (holding_)
            Hold(piece.bytes);
        else
            out_.Write(piece.bytes);
    }

    void Start(std::string_view line, std::uint64_t number, std::uint64_t offset) {
        holding_ = true;
        line_ = number;
        offset_ = offset;
        held_.clear();
        Hold(line);
    }

    // A content line's first line: its line end is the file's, and one
    // that begins a card or gives its version says whether TEL may hold a
    // URI, as only a vCard 4.0 lets it.
    void See(std::string_view line) {
        if (const std::string_view end = LineEndOf(line); !end.empty()) lineEnd_ = end;
        if (ascii::SameWithoutCase(line, 0, kBegin)) {
            uriCard_ = false;
        } else if (ascii::SameWithoutCase(line, 0, kVersion)) {
            line.remove_prefix(kVersion.size());
            uriCard_ = line.substr(0, line.size() - LineEndOf(line).size()) == "4.0";
        }
    }

    void Hold(std::string_view bytes) {
        const std::size_t room = kPropertyCapacity - held_.size();
        if (bytes.size() <= room) {
            held_ += bytes;
            return;
        }
        // No telephone number: copied as it is, and named by its beginning.
        holding_ = false;
        held_ += bytes.substr(0, room);
        out_.Write(held_);
        out_.Write(bytes.substr(room));
        const VcardProperty property = ReadVcardProperty(held_);
        std::string_view shown = std::string_view(property.value).substr(0, kShownCapacity);
        shown.remove_suffix(CutUtf8Tail(shown));
        if (property.tel) observer_.Unconverted(line_, shown, Reason::rsTooLong);
    }

    void Finish() {
        if (!holding_) return;
        holding_ = false;
        const std::string_view lineEnd = LineEndOf(held_);
        const std::string_view body = std::string_view(held_).substr(0, held_.size() - lineEnd.size());
        const VcardProperty property = ReadVcardProperty(body);
        if (!property.tel || !property.hasValue) return out_.Write(held_);
        const NewValue value = NewTelValue(property, conversion_, uriCard_);
        const Decision::Verdict verdict = value.decision.verdict;
        if (verdict == Decision::vdLeave) observer_.Unconverted(line_, property.value, value.decision.why);
        if (verdict != Decision::vdRewrite || value.text == property.value) return out_.Write(held_);
        Replace(body, property, value.text, lineEnd);
    }

    void Replace(std::string_view body, const VcardProperty& property, const std::string& text,
                 std::string_view lineEnd) {
        const std::size_t lineStart = body.rfind('\n', property.valueAt - 1) + 1;  // npos + 1 is 0
        const std::size_t column = property.valueAt - lineStart;
        const std::string written = Folded(text, column, lineEnd.empty() ? lineEnd_ : lineEnd);
        out_.Write(body.substr(0, property.valueAt));
        out_.Write(written);
        out_.Write(lineEnd);
        observer_.Rewritten({line_, offset_ + property.valueAt, body.size() - property.valueAt,
                             property.value, text, written});
    }

    const Conversion conversion_;
    LineReader& in_;
    Output& out_;
    Observer& observer_;
    std::string held_;
    bool holding_ = false;
    bool uriCard_ = false;
    std::string_view lineEnd_ = "\r\n";  // the last one seen, for a last line without one
    std::uint64_t line_ = 0;
    std::uint64_t offset_ = 0;
};

}  // namespace

Outcome ConvertVcard(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer) {
    return VcardConverter(settings, in, out, observer).Run();
}

}  // namespace convert
