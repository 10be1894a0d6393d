// An input's first bytes tell its encoding, or that it cannot be read; its
// first buffer tells whether a lone CR ends its lines.
#include "stored/textencoding.h"

#include <gtest/gtest.h>

#include "namedrow.h"

namespace convert {
namespace {

using namespace std::string_view_literals;

struct DetectRow {
    const char* name;
    std::string_view start;
    // True when start is the whole input, false when more bytes may follow it.
    bool complete;
    Detected detected;
};

class Detect : public testing::TestWithParam<DetectRow> {};

TEST_P(Detect, TellsTheEncodingFromTheFirstBytes) {
    const Detected got = DetectUnicode(GetParam().start, GetParam().complete);
    const Detected& want = GetParam().detected;
    EXPECT_EQ(got.decided, want.decided);
    // An undecided answer promises nothing else, so the other fields are compared only once the
    // encoding is settled.
    if (!want.decided) return;
    EXPECT_EQ(got.unicode, want.unicode);
    EXPECT_EQ(got.fault, want.fault);
    EXPECT_EQ(got.markLength, want.markLength);
}

constexpr Detected kUtf8{true, Unicode::uUtf8, EncodingFault::efNone, 0};
constexpr Detected kUndecided{false, Unicode::uUtf8, EncodingFault::efNone, 0};
constexpr Detected kLittle{true, Unicode::uUtf16Le, EncodingFault::efNone, 2};
constexpr Detected kBig{true, Unicode::uUtf16Be, EncodingFault::efNone, 2};
// A fault leaves the encoding at uUtf8 and the mark's length at 0, even when a UTF-32 mark was
// seen, as kUtf32 expects below.
constexpr Detected kUnmarked{true, Unicode::uUtf8, EncodingFault::efUtf16WithoutMark, 0};
constexpr Detected kUtf32{true, Unicode::uUtf8, EncodingFault::efUtf32, 0};

// The bytes FF FE alone may be a UTF-16 mark or the first half of the UTF-32 mark FF FE 00 00:
// with complete false the answer waits, with complete true it is UTF-16. The UTF-8 mark gives
// markLength 0, so it is not counted as one to skip. The sv suffix keeps the NULs that a plain
// literal would end at, and "\xFF\xFE" stands apart from "B\0" so that the B is not read as a hex
// digit.
INSTANTIATE_TEST_SUITE_P(Starts, Detect, testing::Values(
    DetectRow{"Ascii", "BEGIN:VCARD", false, kUtf8},
    DetectRow{"Utf8Mark", "\xEF\xBB\xBFNom;T", false, kUtf8},
    DetectRow{"AllNulIsNoText", "\0\0\0\0\0\0"sv, false, kUtf8},
    DetectRow{"LittleEndianMark", "\xFF\xFE" "B\0"sv, false, kLittle},
    DetectRow{"BigEndianMark", "\xFE\xFF\0B"sv, false, kBig},
    DetectRow{"MarkAloneAtTheEnd", "\xFF\xFE", true, kLittle},
    DetectRow{"MarkAloneMayBeginUtf32", "\xFF\xFE", false, kUndecided},
    DetectRow{"LittleEndianWithoutMark", "B\0E\0"sv, false, kUnmarked},
    DetectRow{"BigEndianWithoutMark", "\0B\0E"sv, false, kUnmarked},
    DetectRow{"Utf32LittleMark", "\xFF\xFE\0\0"sv, false, kUtf32},
    DetectRow{"Utf32BigMark", "\0\0\xFE\xFF"sv, false, kUtf32},
    DetectRow{"Utf32LittleWithoutMark", "B\0\0\0"sv, false, kUtf32},
    DetectRow{"Utf32BigWithoutMark", "\0\0\0B"sv, false, kUtf32},
    DetectRow{"NewlineThenNulMayBeUtf16", "\n"sv, false, kUndecided},
    DetectRow{"TwoLettersAreNoWideText", "11", false, kUtf8},
    DetectRow{"ShortInputIsWhatItIs", "B\0"sv, true, kUtf8},
    DetectRow{"EmptyInput", "", true, kUtf8}), RowName{});

struct LineEndRow {
    const char* name;
    std::string_view start;
    bool complete;
    bool crLines;
};

class LineEnds : public testing::TestWithParam<LineEndRow> {};

TEST_P(LineEnds, AreLoneCarriageReturnsOnlyWithoutAnyLineFeed) {
    EXPECT_EQ(EndsLinesWithCr(GetParam().start, GetParam().complete), GetParam().crLines);
}

// A CR at the end of an incomplete buffer may be half of a CR LF whose LF comes next, so "abc\r"
// gives false until complete says that nothing follows. One LF anywhere is enough for false, as in
// "a\rb\nc\n".
INSTANTIATE_TEST_SUITE_P(Starts, LineEnds, testing::Values(
    LineEndRow{"LoneCarriageReturns", "a\rb\r", false, true},
    LineEndRow{"LineFeeds", "a\nb\n", false, false},
    LineEndRow{"CarriageReturnsWithTheirLineFeeds", "a\r\nb\r\n", false, false},
    LineEndRow{"StrayCarriageReturnInLineFeedText", "a\rb\nc\n", false, false},
    LineEndRow{"NoLineEnd", "abc", true, false},
    LineEndRow{"LastCarriageReturnMayPrecedeItsLineFeed", "abc\r", false, false},
    LineEndRow{"LastCarriageReturnOfTheInput", "abc\r", true, true}), RowName{});

// Each CR becomes LF and each LF becomes CR, in place and without a change of length, so a second
// call restores the text. A CR LF pair is swapped byte by byte and comes out as LF CR.
TEST(SwapLineEnds, TurnsCrLinesIntoLfLinesAndBack) {
    std::string text = "a\rb\nc\r\n";
    SwapLineEnds(text.data(), text.size());
    EXPECT_EQ(text, "a\nb\rc\n\r");
    SwapLineEnds(text.data(), text.size());
    EXPECT_EQ(text, "a\rb\nc\r\n");
}

}  // namespace
}  // namespace convert
