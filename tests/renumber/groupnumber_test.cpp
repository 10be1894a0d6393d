/*
 * Runs GroupNumber over tables of digits, separator and expected text. Together the rows fix three
 * rules: a text under six characters comes back as it is, a leading 00 or 33 is set apart first,
 * and the rest is paired from the right, so that an odd digit stands alone at the left. The last
 * table fixes the limit of 23 characters: 16 digits and 7 separators fill it, while 17 digits
 * would need 25 and so stay ungrouped.
 */
#include "renumber/groupnumber.h"

#include <gtest/gtest.h>

#include "namedrow.h"

namespace renumber {
namespace {

// The views point at string literals, which live as long as the program, so rows can be copied
// freely.
struct GroupRow {
    const char* name;
    std::string_view argument;
    char separator;
    std::string_view expected;
};

class GroupNumberRows : public testing::TestWithParam<GroupRow> {};

// NumberText cuts at 23 characters before the grouping starts, so a longer argument would test the
// cut instead.
TEST_P(GroupNumberRows, PairsFromTheRight) {
    const GroupRow& row = GetParam();
    EXPECT_EQ(GroupNumber(NumberText(row.argument), row.separator), row.expected);
}

// The prefix comes off before the pairing: 33123456789 leaves nine digits, so 1 stands alone after
// 33, where plain pairing would give 3 31 23 45 67 89.
INSTANTIATE_TEST_SUITE_P(Examples, GroupNumberRows, testing::Values(
    GroupRow{"TenDigits", "0123456789", ' ', "01 23 45 67 89"},
    GroupRow{"TenDigitsOverseas", "0590123456", ' ', "05 90 12 34 56"},
    GroupRow{"NineDigits", "012345678", ' ', "0 12 34 56 78"},
    GroupRow{"SixDigits", "123456", ' ', "12 34 56"},
    GroupRow{"SevenDigits", "1234567", ' ', "1 23 45 67"},
    GroupRow{"Prefix33Odd", "33123456789", ' ', "33 1 23 45 67 89"},
    GroupRow{"Prefix33Even", "330123456789", ' ', "33 01 23 45 67 89"},
    GroupRow{"Prefix00Odd", "00590123456", ' ', "00 5 90 12 34 56"},
    GroupRow{"Prefix00Long", "0044123456789", ' ', "00 4 41 23 45 67 89"},
    GroupRow{"Prefix00SixCharacters", "001234", ' ', "00 12 34"},
    GroupRow{"Prefix00SevenCharacters", "0012345", ' ', "00 1 23 45"},
    GroupRow{"Dash", "0123456789", '-', "01-23-45-67-89"},
    GroupRow{"DashWithPrefix", "33123456789", '-', "33-1-23-45-67-89"}), RowName{});

// The length test counts spaces but the grouping drops them: 1234567 with two spaces at both ends
// is grouped as seven digits, while 123 between single spaces is five characters and keeps them.
INSTANTIATE_TEST_SUITE_P(EdgeCases, GroupNumberRows, testing::Values(
    GroupRow{"Empty", "", ' ', ""},
    GroupRow{"Short3611", "3611", ' ', "3611"},
    GroupRow{"FiveCharacters", "12345", ' ', "12345"},
    GroupRow{"FivePrefixed", "00123", ' ', "00123"},
    GroupRow{"ShortPrefixOnly00", "00", ' ', "00"},
    GroupRow{"ShortPrefixOnly33", "33", ' ', "33"},
    GroupRow{"Zeros", "000000", ' ', "00 00 00"},
    GroupRow{"ThirtyThreeZeros", "330000", ' ', "33 00 00"},
    GroupRow{"SingleZeroIsNoPrefix", "0312345678", ' ', "03 12 34 56 78"},
    GroupRow{"SpacesCountOnlyForTheTests", "  1234567  ", ' ', "1 23 45 67"},
    GroupRow{"FiveWithSpacesStays", " 123 ", ' ', " 123 "},
    GroupRow{"SpacesAfterPrefix", "00    ", ' ', "00 "},
    GroupRow{"PrefixThenSpaces", "33  12345", ' ', "33 1 23 45"}), RowName{});

// Every digit stays: a grouping that would not fit is not made.
INSTANTIATE_TEST_SUITE_P(Capacity, GroupNumberRows, testing::Values(
    GroupRow{"SixteenDigitsFillExactly", "1234567890123456", ' ', "12 34 56 78 90 12 34 56"},
    GroupRow{"SeventeenDigitsUngrouped", "12345678901234567", ' ', "12345678901234567"},
    GroupRow{"TwentyThreeDigitsUngrouped", "12345678901234567890123", ' ',
             "12345678901234567890123"},
    GroupRow{"PrefixAndFourteenFillExactly", "0012345678901234", ' ', "00 12 34 56 78 90 12 34"},
    GroupRow{"PrefixAndFifteenUngrouped", "00123456789012345", ' ', "00123456789012345"},
    GroupRow{"PrefixAndTwentyUngrouped", "0012345678901234567890", ' ',
             "0012345678901234567890"}), RowName{});

}  // namespace
}  // namespace renumber
