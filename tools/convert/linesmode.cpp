#include "linesmode.h"

#include <array>
#include <cstring>

#include "decision.h"
#include "renumber/cp1252.h"
#include "renumber/pipeline.h"

namespace convert {
namespace {

using renumber::kNumberTextCapacity;

constexpr std::size_t kLongestUtf8Character = 4;

std::string_view WithoutLineEnd(std::string_view bytes) {
    if (bytes.ends_with('\n')) bytes.remove_suffix(1);
    if (bytes.ends_with('\r')) bytes.remove_suffix(1);
    return bytes;
}

// A line as the box takes it: its first characters in Windows-1252, the
// UTF-8 bytes they came from, and how many characters followed.
class TypedLine {
public:
    void Take(std::string_view utf8) {
        const renumber::Utf8Prefix prefix =
            renumber::Cp1252FromUtf8Prefix(utf8, typed_.data(), typed_.size());
        typedLength_ = prefix.written;
        rawLength_ = prefix.read;
        std::memcpy(raw_.data(), utf8.data(), rawLength_);
        beyond_ = renumber::Utf8Length(utf8.substr(rawLength_));
    }
    void Count(std::string_view utf8) { beyond_ += renumber::Utf8Length(utf8); }

    std::string_view Typed() const { return {typed_.data(), typedLength_}; }
    std::string_view Raw() const { return {raw_.data(), rawLength_}; }
    std::uint64_t Beyond() const { return beyond_; }

private:
    std::array<char, kNumberTextCapacity> typed_;
    std::array<char, kNumberTextCapacity * kLongestUtf8Character> raw_;
    std::size_t typedLength_ = 0;
    std::size_t rawLength_ = 0;
    std::uint64_t beyond_ = 0;
};

void WriteDisplay(const TypedLine& line, std::uint64_t number, std::uint8_t origin, Output& out,
                  Observer& observer) {
    const renumber::ShortText shown = renumber::ConvertForDisplay(line.Typed(), origin);
    char* at = renumber::Utf8FromCp1252To(shown.View(), out.Room(shown.Length() * 3 + 1));
    *at++ = '\n';
    out.Advance(at);
    if (shown == renumber::kUnrecognisedMessage)
        observer.Unconverted(number, line.Raw(), Reason::rsUnrecognised);
}

void WriteForm(const TypedLine& line, std::uint64_t number, const Conversion& conversion,
               Output& out, Observer& observer) {
    const Decision decision = DecideNumber(line.Typed(), conversion);
    const bool written = decision.verdict == Decision::vdRewrite || decision.verdict == Decision::vdKeep;
    out.Write(written ? decision.text.View() : line.Raw());
    out.Put('\n');
    if (decision.verdict == Decision::vdLeave) observer.Unconverted(number, line.Raw(), decision.why);
}

}  // namespace

Outcome ConvertLines(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer) {
    TypedLine line;
    LinePiece piece;
    while (in.Next(piece)) {
        const std::string_view bytes = piece.last ? WithoutLineEnd(piece.bytes) : piece.bytes;
        if (piece.first)
            line.Take(bytes);
        else
            line.Count(bytes);
        if (!piece.last) continue;
        if (settings.form)
            WriteForm(line, in.Line(), {*settings.form, settings.origin}, out, observer);
        else
            WriteDisplay(line, in.Line(), settings.origin, out, observer);
        if (line.Beyond() > 0) observer.Cut(in.Line(), line.Typed().size() + line.Beyond());
    }
    return in.Error() != 0 ? Outcome::ocUnreadable : Outcome::ocConverted;
}

}  // namespace convert
