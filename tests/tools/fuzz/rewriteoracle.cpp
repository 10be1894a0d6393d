/*
 * Converts fuzzed bytes held in memory and aborts, which a fuzzer counts as a crash, when a rule
 * is broken. CheckRewrites takes settings and buffer size from the leading bytes and converts the
 * rest, while Recorder checks and collects the rewrites it is told of. Recorder then rebuilds the
 * expected output from the input and those spans, and it must equal the real output.
 */
#include "rewriteoracle.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "convert/linereader.h"
#include "convert/observer.h"
#include "convert/output.h"
#include "renumber/shortstring.h"

namespace {

using convert::Reason;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
}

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
        // Spans may touch but not overlap: after offset 5 and length 3 the next may start at 8.
        // Apply relies on this order, since its unsigned subtraction would wrap on a step back.
        Require(spans_.empty() || spans_.back().offset + spans_.back().length <= rewrite.offset,
                "rewrites follow one another without overlapping");
        spans_.push_back({rewrite.offset, rewrite.length, std::string(rewrite.written)});
    }
    void Unconverted(std::uint64_t line, std::string_view, Reason) override {
        Require(line >= 1, "lines count from 1");
    }
    void Cut(std::uint64_t, std::uint64_t) override { Require(false, "stored formats cut nothing"); }

    // With the input "a 1 b" and a span at 2 of length 1 written "X", it copies "a ", adds "X",
    // and ends with " b" from offset 3.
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

// Byte 0 holds the settings; bytes 1 and 2, low byte first, give a capacity from 8 to 4103.
constexpr std::size_t kSettingBytes = 3;

convert::ModeSettings Settings(convert::InputMode mode, const std::uint8_t* data) {
    convert::ModeSettings settings;
    settings.mode = mode;
    // Bits 0-1 pick the form, bit 2 the origin, bits 3-4 the column, bits 5-6 the delimiter: 0x2D
    // gives form 1, origin 1, column "2" and a comma.
    settings.form = static_cast<renumber::NumberForm>(data[0] % 4);
    settings.origin = static_cast<std::uint8_t>((data[0] >> 2) & 1);
    const char* const columns[] = {"1", "2", "3", "Tel"};
    settings.column = columns[(data[0] >> 3) % 4];
    const char delimiters[] = {0, ',', ';', '\t'};
    settings.delimiter = delimiters[(data[0] >> 5) % 4];
    return settings;
}

}  // namespace

void CheckRewrites(convert::InputMode mode, const std::uint8_t* data, std::size_t size) {
    // The leading bytes are read without further checks; exactly three of them test an empty
    // input.
    if (size < kSettingBytes) return;
    const convert::ModeSettings settings = Settings(mode, data);
    // Small buffers too, so that lines come in pieces.
    const std::size_t capacity = 8 + (data[1] | data[2] << 8) % 4096;
    const std::string_view input(reinterpret_cast<const char*>(data + kSettingBytes), size - kSettingBytes);
    std::string output;
    Recorder recorder;
    {
        convert::LineReader in(input, capacity);
        convert::Output out(output);
        const convert::Outcome outcome = convert::ConvertStream(settings, in, out, recorder);
        Require(outcome != convert::Outcome::ocUnreadable, "memory is always readable");
        out.Flush();
    }
    Require(output == recorder.Apply(input), "bytes outside the rewritten numbers are identical");
}
