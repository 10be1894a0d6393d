/*
 * Checks one fuzz input by rebuilding the output that the conversion should have given.
 * CheckRewrites takes the settings and the buffer's size from the leading bytes and hands the rest
 * to Convert, where a Recorder notes the rewrites as ConvertStream tells them. CheckOutput puts
 * these rewrites into the input itself and compares the result with the real output. Input that is
 * well-formed UTF-8 goes through a second time as UTF-16, and both runs have to agree. A broken
 * rule ends in Require, which aborts the process.
 */
#include "rewriteoracle.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "stored/linereader.h"
#include "stored/observer.h"
#include "stored/output.h"
#include "stored/textencoding.h"
#include "stored/utf16.h"
#include "renumber/cp1252.h"
#include "renumber/shortstring.h"

namespace {

using convert::Reason;

// Aborts instead of returning a failure, since the fuzzer takes a crash as its finding and keeps
// the input that led to it.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
}

// Offset and length count bytes of the text without its mark and decoded to UTF-8: a number that
// opens a UTF-16 file is at offset 0, not 2.
struct Span {
    std::uint64_t offset;
    std::size_t length;
    std::string written;
};

class Recorder : public convert::Observer {
public:
    void Rewritten(const convert::Rewrite& rewrite) override {
        Require(!rewrite.after.empty(), "a rewritten number has a form");
        // A tel: URI keeps its parameters as they were, whatever they hold, but
        // no value runs past its line.
        Require(rewrite.after.find('\n') == std::string_view::npos, "a number holds no line end");
        Require(rewrite.before != rewrite.after, "a rewrite changes the text");
        // Apply subtracts the end of one span from the offset of the next in unsigned arithmetic,
        // so it relies on this order. Spans may touch: after offset 2 and length 11, the next may
        // start at 13.
        Require(spans_.empty() || spans_.back().offset + spans_.back().length <= rewrite.offset,
                "rewrites follow one another without overlapping");
        spans_.push_back({rewrite.offset, rewrite.length, std::string(rewrite.written)});
    }
    void Unconverted(std::uint64_t line, std::string_view, Reason) override {
        Require(line >= 1, "lines count from 1");
    }
    void Cut(std::uint64_t, std::uint64_t) override { Require(false, "stored formats cut nothing"); }

    // Copies the text between the spans and puts the written form in place of each span. With "a
    // 45 67 89 01\n" and the span {2, 11, "01 45 67 89 01"}, it copies "a ", adds the new number,
    // moves copied to 13 and ends with the line end. Without spans the input comes back whole.
    std::string Apply(std::string_view input) const {
        std::string expected;
        std::uint64_t copied = 0;
        for (const Span& span : spans_) {
            Require(span.offset + span.length <= input.size(), "a rewrite lies within the input");
            expected.append(input.substr(copied, span.offset - copied));
            expected += span.written;
            copied = span.offset + span.length;
        }
        return expected.append(input.substr(copied));
    }

private:
    std::vector<Span> spans_;
};

constexpr std::size_t kSettingBytes = 3;

// One byte makes all the choices from separate bits: 0 and 1 the form, 2 the origin, 3 and 4 the
// column, 5 and 6 the delimiter. So 0x2D gives the second form, origin 1, column "2" and a comma.
convert::ModeSettings Settings(convert::InputMode mode, const std::uint8_t* data) {
    convert::ModeSettings settings;
    settings.mode = mode;
    settings.form = static_cast<ternavel_form>(TERNAVEL_FORM_NATIONAL + data[0] % 4);
    settings.origin = static_cast<std::uint8_t>((data[0] >> 2) & 1);
    const char* const columns[] = {"1", "2", "3", "Tel"};
    settings.column = columns[(data[0] >> 3) % 4];
    const char delimiters[] = {0, ',', ';', '\t'};
    settings.delimiter = delimiters[(data[0] >> 5) % 4];
    return settings;
}

struct Converted {
    convert::Outcome outcome;
    convert::TextEncoding encoding;
    std::string output;
    Recorder recorder;
};

Converted Convert(const convert::ModeSettings& settings, std::string_view input, std::size_t capacity) {
    Converted converted{};
    convert::LineReader in(input, capacity);
    convert::Output out(converted.output);
    converted.outcome = convert::ConvertStream(settings, in, out, converted.recorder);
    out.Flush();
    converted.encoding = in.Encoding();
    Require(converted.outcome != convert::Outcome::ocUnreadable, "memory is always readable");
    // Checked in both directions: a fault without the outcome is as wrong as the outcome without a
    // fault.
    Require((converted.outcome == convert::Outcome::ocBadEncoding) == (in.Fault() != convert::EncodingFault::efNone),
            "an encoding fault is told as one");
    return converted;
}

std::string Utf16(std::string_view utf8, bool big) {
    convert::Utf16Encoder encoder(big);
    std::string utf16(convert::Utf16Encoder::Room(utf8.size()), '\0');
    char* end = encoder.Encode(utf8, utf16.data());
    utf16.resize(static_cast<std::size_t>(encoder.Finish(end) - utf16.data()));
    return utf16;
}

// Two bytes of UTF-16 become at most three of UTF-8, and a surrogate pair's four become four, so
// twice the size is room enough for a single Decode call.
std::string Utf8(std::string_view utf16, bool big) {
    convert::Utf16Decoder decoder(big);
    std::string utf8(2 * utf16.size(), '\0');
    const convert::Utf16Decoder::Decoded decoded = decoder.Decode(utf16, utf8.data(), utf8.size());
    Require(!decoded.bad && decoded.taken == utf16.size(), "converted UTF-16 is well formed");
    utf8.resize(decoded.written);
    return utf8;
}

// CheckOutput calls this before Apply and again on its result, so it relies on a second swap
// undoing the first.
std::string Swapped(std::string text, bool swap) {
    if (swap) convert::SwapLineEnds(text.data(), text.size());
    return text;
}

// U+FFFD also stands for bytes that do not decode, so it counts as well formed only when the text
// spells it out as EF BF BD.
bool WellFormedUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        if (renumber::DecodeUtf8(text, i) == 0xFFFD && text.substr(start, i - start) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

// The modes see UTF-8 with LF lines; the output is in the input's own.
void CheckOutput(const Converted& converted, std::string_view input) {
    // After an encoding fault there is no whole decoded text to rebuild the output from.
    if (converted.outcome == convert::Outcome::ocBadEncoding) return;
    const convert::TextEncoding& encoding = converted.encoding;
    const bool big = encoding.unicode == convert::Unicode::uUtf16Be;
    const std::string_view mark = convert::ByteOrderMark(encoding.unicode);
    const std::string text = mark.empty() ? std::string(input) : Utf8(input.substr(mark.size()), big);
    const std::string expected = Swapped(converted.recorder.Apply(Swapped(text, encoding.crLines)), encoding.crLines);
    Require(converted.output == (mark.empty() ? expected : std::string(mark) + Utf16(expected, big)),
            "bytes outside the rewritten numbers are identical");
}

}  // namespace

// The third byte serves twice: its low seven bits go into the buffer's size, its top bit asks for
// big-endian in the second run. A second byte 0x10 and a third 0x81 give 8 + 272 = 280 bytes and
// big-endian; sizes run from 8 to 4103.
void CheckRewrites(convert::InputMode mode, const std::uint8_t* data, std::size_t size) {
    if (size < kSettingBytes) return;
    const convert::ModeSettings settings = Settings(mode, data);
    // Small buffers too, so that lines come in pieces.
    const std::size_t capacity = 8 + (data[1] | (data[2] & 0x7F) << 8) % 4096;
    const std::string_view input(reinterpret_cast<const char*>(data + kSettingBytes), size - kSettingBytes);
    const Converted once = Convert(settings, input, capacity);
    CheckOutput(once, input);
    // Ill-formed UTF-8 has no exact twin in UTF-16 to compare with.
    if (once.outcome == convert::Outcome::ocBadEncoding || !WellFormedUtf8(input)) return;
    // The same text in UTF-16 converts alike. A first U+0000 would make a
    // little-endian mark read as UTF-32's.
    const bool big = (data[2] & 0x80) != 0 || input.starts_with('\0');
    const std::string_view mark = convert::ByteOrderMark(big ? convert::Unicode::uUtf16Be : convert::Unicode::uUtf16Le);
    const Converted wide = Convert(settings, std::string(mark) + Utf16(input, big), capacity);
    Require(wide.outcome == once.outcome, "UTF-16 ends as UTF-8 does");
    Require(wide.output == std::string(mark) + Utf16(once.output, big), "UTF-16 converts as UTF-8 does");
}
