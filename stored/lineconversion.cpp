/*
 * Converts a block line by line. With a form set, each line is decided as a stored number and
 * written anew or as it came; without one, TypedLine reads it and WriteDisplayLine writes what the
 * window shows.
 */
#include "lineconversion.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace convert {
namespace {

void WriteStoredLine(std::string_view bytes, std::uint64_t number, const Conversion& conversion, Output& out,
                     Observer& observer) {
    const Decision decision = DecideStoredNumber(bytes, conversion);
    const bool rewritten = decision.verdict == Decision::vdRewrite;
    out.Write(rewritten ? decision.text.View() : bytes);
    out.Put('\n');
    if (rewritten) observer.Converted(1);
    if (decision.verdict != Decision::vdLeave) return;
    TypedLine line;
    // Only Raw() is wanted here: it cuts the bytes to those the library took.
    line.Take(bytes, conversion.origin);
    observer.Unconverted(number, line.Raw(), decision.why);
}

}  // namespace

void TypedLine::Take(std::string_view utf8, std::uint8_t origin) {
    ShowTyped(utf8, origin, shown_);
    // taken is a length in bytes: if 23 of 30 ASCII bytes are taken, beyond_ is 7.
    raw_ = utf8.substr(0, shown_.taken);
    beyond_ = raw_.size() == utf8.size() ? 0 : CharacterCount(utf8.substr(raw_.size()));
}

// Call this before the buffer behind Take's piece is reused. Afterwards raw_ points into this
// object, so a copied TypedLine would still refer to the original's bytes.
void TypedLine::Keep() {
    std::memcpy(kept_.data(), raw_.data(), raw_.size());
    raw_ = {kept_.data(), raw_.size()};
}

void TypedLine::Count(std::string_view utf8) { beyond_ += CharacterCount(utf8); }

// The '\n' must go first for a "\r\n" to lose both. A '\r' that ends the text alone goes too.
std::string_view WithoutLineEnd(std::string_view bytes) {
    if (bytes.ends_with('\n')) bytes.remove_suffix(1);
    if (bytes.ends_with('\r')) bytes.remove_suffix(1);
    return bytes;
}

bool WriteDisplayLine(const TypedLine& line, std::uint64_t number, Output& out, Observer& observer) {
    const ternavel_result& shown = line.Shown();
    // The whole text buffer in one copy of a size known here is quicker than
    // its length's bytes.
    char* at = out.Room(sizeof shown.text);
    std::memcpy(at, shown.text, sizeof shown.text);
    // The newline lands on the byte after the text, and Advance keeps length + 1 bytes, so the
    // rest of the copy is dropped.
    at[shown.length] = '\n';
    out.Advance(at + shown.length + 1);
    const bool unrecognised = shown.kind == TERNAVEL_UNRECOGNISED;
    if (unrecognised) observer.Unconverted(number, line.Raw(), Reason::rsUnrecognised);
    if (line.Beyond() > 0) observer.Cut(number, line.Characters());
    return !unrecognised && shown.length != 0 && shown.changed;
}

void ConvertBlock(std::string_view block, std::uint64_t firstLine, const ModeSettings& settings, Output& out,
                  Observer& observer) {
    TypedLine line;
    std::uint64_t converted = 0;
    for (std::uint64_t number = firstLine; !block.empty(); ++number) {
        const void* newline = std::memchr(block.data(), '\n', block.size());
        // A last line without '\n' takes all that remains, so the length is at least 1 and the
        // loop ends.
        const std::size_t length =
            newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - block.data()) + 1 : block.size();
        const std::string_view bytes = WithoutLineEnd(block.substr(0, length));
        if (settings.form) {
            WriteStoredLine(bytes, number, {*settings.form, settings.origin}, out, observer);
        } else {
            line.Take(bytes, settings.origin);
            converted += WriteDisplayLine(line, number, out, observer);
        }
        block.remove_prefix(length);
    }
    // Display lines are reported in one call for the block, while WriteStoredLine reports its own.
    if (converted != 0) observer.Converted(converted);
}

}  // namespace convert
