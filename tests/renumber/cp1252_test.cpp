/*
 * Converts text between UTF-8 and code page 1252, with '?' for what the page lacks or what is not
 * valid UTF-8.
 */
#include "renumber/cp1252.h"

#include <gtest/gtest.h>

#include <string>

#include "namedrow.h"
#include "renumber/pipeline.h"

namespace renumber {
namespace {

struct CodeRow {
    const char* name;
    std::string_view utf8;
    std::string_view cp1252;
};

class Cp1252Rows : public testing::TestWithParam<CodeRow> {};

TEST_P(Cp1252Rows, OneBytePerCharacter) {
    const CodeRow& row = GetParam();
    EXPECT_EQ(Cp1252FromUtf8(row.utf8), row.cp1252);
}

// A sequence cut short gives one '?' for each of its bytes, and the digit after it survives. A
// complete but forbidden sequence of three or four bytes gives a single '?', never the digit it
// would spell. Some literals are split because a hex escape would otherwise take in the digit that
// follows.
INSTANTIATE_TEST_SUITE_P(Texts, Cp1252Rows, testing::Values(
    CodeRow{"Ascii", "01 23-45", "01 23-45"},
    CodeRow{"Latin1", "t\xC3\xA9l\xC3\xA9phone", "t\xE9l\xE9phone"},
    CodeRow{"Euro", "\xE2\x82\xAC", "\x80"},
    CodeRow{"LigatureOe", "\xC5\x93", "\x9C"},
    CodeRow{"OutsideCodePage", "\xE4\xB8\xAD", "?"},
    CodeRow{"FourByteCharacter", "\xF0\x9F\x98\x80", "?"},
    CodeRow{"StrayContinuationByte", "\x80" "1", "?1"},
    CodeRow{"TruncatedSequence", "1\xC3", "1?"},
    CodeRow{"TruncatedThreeByteSequence", "1\xE2\x82", "1??"},
    CodeRow{"DigitEndsATruncatedSequence", "\xE2\x82" "1", "??1"},
    CodeRow{"Overlong", "\xC0\xB1", "??"},
    CodeRow{"OverlongThreeByteDigit", "\xE0\x80\xB1", "?"},
    CodeRow{"OverlongFourByteDigit", "\xF0\x80\x80\xB1", "?"},
    CodeRow{"Surrogate", "\xED\xA0\x80", "?"},
    CodeRow{"FullwidthDigitIsNoDigit", "\xEF\xBC\x91", "?"}), RowName{});

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    for (int b = 0; b < 256; ++b) {
        // Built with a count of one, so that byte 0 is kept too.
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Utf8FromCp1252(byte);
        EXPECT_EQ(Cp1252FromUtf8(utf8), byte) << b;
    }
}

TEST(Cp1252, TheMessageReadsInUtf8) {
    EXPECT_EQ(Utf8FromCp1252(kUnrecognisedMessage), "Le num\xC3\xA9ro n'est pas reconnu !");
}

}  // namespace
}  // namespace renumber
