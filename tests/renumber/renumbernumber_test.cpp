/*
 * Checks RenumberNumber, which picks a rule by the length and first digits of a number without
 * spaces, and for some forms by the origin. Eight digits are the central case: a few heads have
 * rules of their own, and the others take the prefix the zone table gives for their first two
 * digits. Longer forms strip what stands in front, renumber the eight digits inside and either fix
 * the origin themselves or, after 33, pass on the caller's. A result beginning with 99 marks a
 * number that was not recognised, and a form that fits no rule comes back unchanged.
 */
#include "renumber/renumbernumber.h"

#include <gtest/gtest.h>

#include "namedrow.h"
#include "renumber/origin.h"

namespace renumber {
namespace {

// Outside the range of an origin byte, so it cannot clash with a real one. It has to be tested
// before the cast to std::uint8_t, which would turn it into 255, an origin that has a row of its
// own below.
constexpr int kAny = -1;  // the row holds under both origins

// The origin is an int, wider than the parameter it feeds, to leave room for kAny.
struct RenumberRow {
    const char* name;
    std::string_view number;
    int origin;
    std::string_view expected;
};

class RenumberNumberRows : public testing::TestWithParam<RenumberRow> {};

// With kAny the same expected text must come out under both areas, which shows that the rule does
// not depend on the origin.
TEST_P(RenumberNumberRows, GivesTheNewNumber) {
    const RenumberRow& row = GetParam();
    const NumberText number(row.number);
    if (row.origin == kAny) {
        // The row is the same for both calls, so the added text tells which area failed.
        EXPECT_EQ(RenumberNumber(number, kIleDeFrance), row.expected) << "Ile-de-France";
        EXPECT_EQ(RenumberNumber(number, kProvince), row.expected) << "Province";
    } else {
        EXPECT_EQ(RenumberNumber(number, static_cast<std::uint8_t>(row.origin)), row.expected);
    }
}

// Only whole numbers match here: 11, 16 and 19 are replaced, while 12 and 17 stay. Seven digits
// are still too few for the zone table, so 1234567 is unchanged.
INSTANTIATE_TEST_SUITE_P(ShortNumbers, RenumberNumberRows, testing::Values(
    RenumberRow{"Empty", "", kAny, ""},
    RenumberRow{"OneDigit", "7", kAny, "7"},
    RenumberRow{"Eleven", "11", kAny, "3611"},
    RenumberRow{"Sixteen", "16", kAny, "0"},
    RenumberRow{"Nineteen", "19", kAny, "00"},
    RenumberRow{"Seventeen", "17", kAny, "17"},
    RenumberRow{"Twelve", "12", kAny, "12"},
    RenumberRow{"NinetyNine", "99", kAny, "99"},
    RenumberRow{"FiveDigits", "12345", kAny, "12345"},
    RenumberRow{"SevenDigits", "1234567", kAny, "1234567"}), RowName{});

// The special heads go before the zone table. Under Ile-de-France 51012345 takes 06, though its
// table cell is empty and would give 99; under Province no such rule applies and the table gives
// 02. Some heads are replaced instead of prefixed: in 40101234 the 40 becomes 0657, giving
// 0657101234, and in 72031234 the 7203 becomes 065704, so a digit after the pair changes too. An
// empty cell puts 99 in front, as in 9920123456, but a pair with no row, such as 52, leaves the
// number at eight digits.
INSTANTIATE_TEST_SUITE_P(EightDigits, RenumberNumberRows, testing::Values(
    RenumberRow{"Row1IleDeFrance", "45678901", 0, "0145678901"},
    RenumberRow{"Row1Province", "45678901", 1, "0545678901"},
    RenumberRow{"Row1Province20", "20123456", 1, "0320123456"},
    RenumberRow{"Row1EmptyCell", "20123456", 0, "9920123456"},
    RenumberRow{"Row1NotAKey", "52123456", kAny, "52123456"},
    RenumberRow{"Row1NotAKey00", "00123456", kAny, "00123456"},
    RenumberRow{"Row1Key07", "07123456", kAny, "0607123456"},
    RenumberRow{"Row2", "05123456", kAny, "0800123456"},
    RenumberRow{"Row3", "36123456", kAny, "0836123456"},
    RenumberRow{"Row4", "36321234", kAny, "0802321234"},
    RenumberRow{"Row5", "36331234", kAny, "0803331234"},
    RenumberRow{"Row6", "36631234", kAny, "0801631234"},
    RenumberRow{"Row7", "51012345", 0, "0651012345"},
    RenumberRow{"Row7Other", "57512345", 0, "0657512345"},
    RenumberRow{"Row7Head572", "57212345", 0, "0657212345"},
    RenumberRow{"Row7Head574", "57412345", 0, "0657412345"},
    RenumberRow{"Row7UnderProvinceIsRow1", "51012345", 1, "0251012345"},
    RenumberRow{"Row8", "49971234", 0, "0649971234"},
    RenumberRow{"Row8Other", "41651234", 0, "0641651234"},
    RenumberRow{"Row8Head4994", "49941234", 0, "0649941234"},
    RenumberRow{"Row8Head4996", "49961234", 0, "0649961234"},
    RenumberRow{"Row9", "58112345", 1, "0658112345"},
    RenumberRow{"Row9UnderIleDeFranceIsRow1", "58112345", 0, "9958112345"},
    RenumberRow{"Row10", "40101234", 1, "0657101234"},
    RenumberRow{"Row10UnderIleDeFranceIsRow1", "40101234", 0, "0140101234"},
    RenumberRow{"Row11", "72031234", 1, "0657041234"},
    RenumberRow{"Row11UnderIleDeFranceIsRow1", "72031234", 0, "9972031234"},
    RenumberRow{"Row12", "79971234", 1, "0654971234"},
    RenumberRow{"Row13", "83031234", 1, "0657021234"},
    RenumberRow{"Row14", "88771234", 1, "0654771234"},
    RenumberRow{"Row15", "89991234", 1, "0654991234"},
    RenumberRow{"Row16", "91011234", 1, "0657011234"},
    RenumberRow{"Row17", "91361234", 1, "0657361234"},
    RenumberRow{"Row18", "57901234", 1, "0657901234"},
    RenumberRow{"Row18Other", "54181234", 1, "0654181234"},
    RenumberRow{"Row18Head5417", "54171234", 1, "0654171234"}), RowName{});

// These forms name their own area, so they give the same answer under both origins. A leading 1 or
// 161 before eight digits means Ile-de-France, a leading 16 means Province: 1620123456 leaves
// 20123456 and gives 0320123456, while 120123456 leaves the same digits and gives 9920123456,
// since that cell is empty for Ile-de-France.
INSTANTIATE_TEST_SUITE_P(PrefixedForms, RenumberNumberRows, testing::Values(
    RenumberRow{"NineDigitsOne", "145678901", kAny, "0145678901"},
    RenumberRow{"NineDigitsOneEmptyIleDeFranceCell", "120123456", kAny, "9920123456"},
    RenumberRow{"NineDigitsOther", "245678901", kAny, "245678901"},
    RenumberRow{"TenDigitsSixteen", "1620123456", kAny, "0320123456"},
    RenumberRow{"TenDigitsSixteen45", "1645678901", kAny, "0545678901"},
    RenumberRow{"ElevenDigits161", "16145678901", kAny, "0145678901"},
    RenumberRow{"TenDigitsNewPlan", "0145678901", kAny, "0145678901"},
    RenumberRow{"ElevenDigitsOther", "12345678901", kAny, "12345678901"},
    RenumberRow{"TwelveDigits", "123456789012", kAny, "123456789012"}), RowName{});

// The access code 19 becomes 00, or a single 0 before a listed code, and needs at least four
// digits after it: 19123 stays, 191234 becomes 001234. This rule has to come before the one for
// nine digits beginning with 1. Otherwise 192621234 would lose its 1, and 92621234 would be looked
// up for Ile-de-France and answered with 99 in front, where 02621234 is expected.
INSTANTIATE_TEST_SUITE_P(InternationalAccess, RenumberNumberRows, testing::Values(
    RenumberRow{"ListedCode", "19590123456", kAny, "0590123456"},
    RenumberRow{"ListedCode262", "192621234", kAny, "02621234"},
    RenumberRow{"ListedCode594", "19594123456", kAny, "0594123456"},
    RenumberRow{"ListedCode596", "19596123456", kAny, "0596123456"},
    RenumberRow{"ListedCode508", "19508123456", kAny, "0508123456"},
    RenumberRow{"ListedCode269", "19269123456", kAny, "0269123456"},
    RenumberRow{"OtherCode", "194412345678", kAny, "004412345678"},
    RenumberRow{"NineteenAndThree", "19123", kAny, "19123"},
    RenumberRow{"NineteenAndFour", "191234", kAny, "001234"},
    RenumberRow{"EightDigitsTakenByAccess", "19441234", kAny, "00441234"},
    RenumberRow{"TwentyThreeNotCut", "19123456789012345678901", kAny,
                "00123456789012345678901"}), RowName{});

// An unrecognised inner number is answered as such, and one that stayed in
// the old plan keeps every digit that was typed.
INSTANTIATE_TEST_SUITE_P(CountryCode33, RenumberNumberRows, testing::Values(
    RenumberRow{"InnerProvince", "3320123456", 1, "33320123456"},
    RenumberRow{"InnerIleDeFrance", "3345678901", 0, "33145678901"},
    RenumberRow{"InnerUnrecognised", "3320123456", 0, "9920123456"},
    RenumberRow{"InnerTypedNinetyNine", "339912345678", kAny, "9912345678"},
    RenumberRow{"InnerLeftInOldPlan", "33245678900", kAny, "33245678900"},
    RenumberRow{"InnerNotAKey", "3352123456", kAny, "3352123456"},
    RenumberRow{"InnerAlreadyNewPlan", "330145678901", kAny, "33145678901"},
    RenumberRow{"ThirdDigitOne", "33145678901", kAny, "33145678901"},
    RenumberRow{"NestedTwice", "33333345678901", 0, "33333345678901"},
    RenumberRow{"NineDigitsIsNotTheForm", "332012345", kAny, "332012345"}), RowName{});

// Any other origin knows no zone prefix and no area exception; forms that fix
// their own origin are not affected.
INSTANTIATE_TEST_SUITE_P(OtherOrigin, RenumberNumberRows, testing::Values(
    RenumberRow{"KnownKeyUnrecognised", "45678901", 2, "9945678901"},
    RenumberRow{"KeyOfBothAreasUnrecognised", "07123456", 255, "9907123456"},
    RenumberRow{"NotAKeyUnchanged", "52123456", 2, "52123456"},
    RenumberRow{"FixedRowsStillApply", "36321234", 2, "0802321234"},
    RenumberRow{"NoIleDeFranceException", "51012345", 2, "9951012345"},
    RenumberRow{"NoProvinceException", "58112345", 2, "9958112345"},
    RenumberRow{"PrefixedFormFixesOrigin", "145678901", 2, "0145678901"},
    RenumberRow{"CountryCodeInnerUnrecognised", "3345678901", 2, "9945678901"},
    RenumberRow{"ShortNumber", "11", 2, "3611"}), RowName{});

}  // namespace
}  // namespace renumber
