/*
 * Converts a block of lines, writing one output line for each input line and telling the observer
 * what was changed, left or cut. ConvertBlock splits the block and numbers the lines; with a form
 * set, each goes through the stored-number decision, otherwise through a TypedLine and the display
 * conversion. A TypedLine holds the characters taken, the raw bytes they came from and a count of
 * what lies beyond them.
 */
#include "lineconversion.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "decision.h"
#include "renumber/cp1252.h"
#include "renumber/pipeline.h"

namespace convert {
namespace {

// Needs eight readable bytes at any alignment, which memcpy allows and a cast pointer would not.
std::uint64_t Eight(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether a text of at most 24 bytes is ASCII, read in a few overlapping
// words: most lines are, and then their bytes are the box's characters.
bool ShortAscii(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    const char* const at = text.data();
    const std::size_t n = text.size();
    // The three words overlap to cover every length from 8 to 24: for 20 bytes they start at 0, 8
    // and 12, for 10 bytes at 0, 2 and 2. No read passes the end.
    if (n >= 8) return ((Eight(at) | Eight(at + std::min<std::size_t>(8, n - 8)) | Eight(at + n - 8)) & kHighBits) == 0;
    unsigned char bits = 0;
    for (const char c : text) bits |= static_cast<unsigned char>(c);
    return bits < 0x80;
}

void WriteStoredLine(std::string_view bytes, std::uint64_t number, const Conversion& conversion, Output& out,
                     Observer& observer) {
    const Decision decision = DecideStoredNumber(bytes, conversion);
    const bool written = decision.verdict == Decision::vdRewrite || decision.verdict == Decision::vdKeep;
    out.Write(written ? decision.text.View() : bytes);
    out.Put('\n');
    if (decision.verdict == Decision::vdRewrite) observer.Converted(1);
    if (decision.verdict != Decision::vdLeave) return;
    // The line is built just to get the excerpt for the observer, so lines that are not reported
    // skip that work.
    TypedLine line;
    line.Take(bytes);
    observer.Unconverted(number, line.Raw(), decision.why);
}

}  // namespace

void TypedLine::Take(std::string_view utf8) {
    // The size test must come first, since ShortAscii looks at no more than three words and would
    // miss bytes in the middle of a longer text.
    if (utf8.size() <= typed_.size() && ShortAscii(utf8)) {
        renumber::CopyChars(utf8.data(), utf8.size(), typed_.data());
        typedLength_ = utf8.size();
        raw_ = utf8;
        beyond_ = 0;
        return;
    }
    const renumber::Utf8Prefix prefix = renumber::Cp1252FromUtf8Prefix(utf8, typed_.data(), typed_.size());
    typedLength_ = prefix.written;
    raw_ = utf8.substr(0, prefix.read);
    beyond_ = renumber::Utf8Length(utf8.substr(prefix.read));
}

// After Take, raw_ is a view of the caller's bytes. Copying them here lets Raw() outlive that
// buffer.
void TypedLine::Keep() {
    std::memcpy(kept_.data(), raw_.data(), raw_.size());
    raw_ = {kept_.data(), raw_.size()};
}

// For the later pieces of a line whose start went to Take, which sets beyond_ anew and so must be
// called first.
void TypedLine::Count(std::string_view utf8) { beyond_ += renumber::Utf8Length(utf8); }

std::string_view WithoutLineEnd(std::string_view bytes) {
    if (bytes.ends_with('\n')) bytes.remove_suffix(1);
    if (bytes.ends_with('\r')) bytes.remove_suffix(1);
    return bytes;
}

void WriteDisplayLine(const TypedLine& line, std::uint64_t number, std::uint8_t origin, Output& out,
                      Observer& observer) {
    const renumber::ShortText shown = renumber::ConvertForDisplay(line.Typed(), origin);
    // A Windows-1252 character takes up to three bytes in UTF-8, as the euro sign does; the one
    // more is for the '\n'.
    char* at = out.Room(shown.Length() * 3 + 1);
    if (shown.Length() <= renumber::kNumberTextCapacity && ShortAscii(shown.View())) {
        renumber::CopyChars(shown.View().data(), shown.Length(), at);
        at += shown.Length();
    } else {
        at = renumber::Utf8FromCp1252To(shown.View(), at);
    }
    *at++ = '\n';
    out.Advance(at);
    if (shown == renumber::kUnrecognisedMessage)
        observer.Unconverted(number, line.Raw(), Reason::rsUnrecognised);
    else if (!shown.Empty() && shown.View() != line.Typed())
        observer.Converted(1);
    if (line.Beyond() > 0) observer.Cut(number, line.Typed().size() + line.Beyond());
}

void ConvertBlock(std::string_view block, std::uint64_t firstLine, const ModeSettings& settings, Output& out,
                  Observer& observer) {
    TypedLine line;
    for (std::uint64_t number = firstLine; !block.empty(); ++number) {
        const void* newline = std::memchr(block.data(), '\n', block.size());
        // The length includes the '\n', so that remove_prefix moves past it and the loop ends.
        // "a\n\nb" gives lengths 2, 1 and 1: three lines, the second empty.
        const std::size_t length =
            newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - block.data()) + 1 : block.size();
        const std::string_view bytes = WithoutLineEnd(block.substr(0, length));
        if (settings.form) {
            WriteStoredLine(bytes, number, {*settings.form, settings.origin}, out, observer);
        } else {
            line.Take(bytes);
            WriteDisplayLine(line, number, settings.origin, out, observer);
        }
        block.remove_prefix(length);
    }
}

}  // namespace convert
