/*
 * Checks the two small text steps by tables of input and expected text. TrimBoth takes spaces off
 * the ends, and ExtractDigits keeps only the digits 0 to 9, in their order.
 */
#include <gtest/gtest.h>

#include "namedrow.h"
#include "renumber/extractdigits.h"
#include "renumber/trimboth.h"

namespace renumber {
namespace {

struct TextRow {
    const char* name;
    std::string_view argument;
    std::string_view expected;
};

class TrimBothRows : public testing::TestWithParam<TextRow> {};

TEST_P(TrimBothRows, RemovesOnlySpacesAtTheEnds) {
    EXPECT_EQ(TrimBoth(GetParam().argument), GetParam().expected);
}

// Only the space character counts as blank: a tab or carriage return stays, and it also shields
// what lies behind it from trimming.
INSTANTIATE_TEST_SUITE_P(Texts, TrimBothRows, testing::Values(
    TextRow{"SpacesBothEndsInnerKept", "  12 34  ", "12 34"},
    TextRow{"SpacesOnly", "    ", ""},
    TextRow{"Empty", "", ""},
    TextRow{"NothingToTrim", "1", "1"},
    TextRow{"LeadingTabStays", "\t12 ", "\t12"},
    TextRow{"TrailingCarriageReturnStays", " 12\r", "12\r"}), RowName{});

class ExtractDigitsRows : public testing::TestWithParam<TextRow> {};

TEST_P(ExtractDigitsRows, KeepsTheDigitsInOrder) {
    EXPECT_EQ(ExtractDigits(NumberText(GetParam().argument)), GetParam().expected);
}

// The neighbours of the digits are the slash, just below 0, and the colon, just above 9; a range
// test that is off by one would let one of them through.
INSTANTIATE_TEST_SUITE_P(Texts, ExtractDigitsRows, testing::Values(
    TextRow{"Punctuated", "01.23-45 67/89", "0123456789"},
    TextRow{"DigitsOnly", "0123456789", "0123456789"},
    TextRow{"LettersOnly", "abc def", ""},
    TextRow{"Empty", "", ""},
    // Superscript two, one half, and the bytes either side of '0'..'9'.
    TextRow{"HighBytesAndNeighboursAreNotDigits", "\xB2\xBD/:1", "1"},
    TextRow{"SpacesAroundDigits", "  4 5  ", "45"}), RowName{});

}  // namespace
}  // namespace renumber
