// Every overseas prefix dials under its own country code, row by row, both
// ways, and so do the 0976 blocks of the overseas departments; the other
// national numbers dial under 33.
#include "renumber/overseastable.h"

#include <gtest/gtest.h>

#include "namedrow.h"
#include "renumber/groupnumber.h"
#include "renumber/numberform.h"
#include "renumber/origin.h"

namespace renumber {
namespace {

// The national number is written as ten bare digits; its spaced form isn't stored, because the
// test groups it itself.
struct OverseasRow {
    const char* name;
    std::string_view national;       // a number of the prefix
    std::string_view e164;
    std::string_view international;
};

// One row for a prefix or block, plus some numbers that must stay under 33.
class Overseas : public testing::TestWithParam<OverseasRow> {};

// Goes out from the national number to the two international forms, then back from the E.164 one.
// 0262123456 gives +262262123456, which must return as 02 62 12 34 56. The numbers are complete,
// so the province given as origin must not change them.
TEST_P(Overseas, DialsUnderItsCountryCodeAndReadsBack) {
    const OverseasRow& row = GetParam();
    EXPECT_EQ(ConvertToForm(row.national, kProvince, NumberForm::nfE164), row.e164);
    EXPECT_EQ(ConvertToForm(row.national, kProvince, NumberForm::nfInternational), row.international);
    EXPECT_EQ(ConvertToForm(row.e164, kProvince, NumberForm::nfNational).View(),
              GroupNumber(NumberText(row.national), ' ').View());
}

// The leading 0 gives way to the country code, so 0590123456 becomes +590 590 12 34 56;
// Saint-Pierre loses 0508 whole and keeps six digits. Under 0976 the digits that follow choose the
// code: 097620 goes to 594 but 097622 to 262. The last three rows guard the edges, such as 0591
// next to 0590, which must stay under 33.
INSTANTIATE_TEST_SUITE_P(Rows, Overseas, testing::Values(
    OverseasRow{"Reunion0262", "0262123456", "+262262123456", "+262 262 12 34 56"},
    OverseasRow{"Reunion0263", "0263123456", "+262263123456", "+262 263 12 34 56"},
    OverseasRow{"ReunionMobile0692", "0692112233", "+262692112233", "+262 692 11 22 33"},
    OverseasRow{"ReunionMobile0693", "0693112233", "+262693112233", "+262 693 11 22 33"},
    OverseasRow{"Mayotte0269", "0269123456", "+262269123456", "+262 269 12 34 56"},
    OverseasRow{"MayotteMobile0639", "0639123456", "+262639123456", "+262 639 12 34 56"},
    OverseasRow{"Guadeloupe0590", "0590123456", "+590590123456", "+590 590 12 34 56"},
    OverseasRow{"GuadeloupeMobile0690", "0690123456", "+590690123456", "+590 690 12 34 56"},
    OverseasRow{"GuadeloupeMobile0691", "0691123456", "+590691123456", "+590 691 12 34 56"},
    OverseasRow{"Guyane0594", "0594123456", "+594594123456", "+594 594 12 34 56"},
    OverseasRow{"GuyaneMobile0694", "0694123456", "+594694123456", "+594 694 12 34 56"},
    OverseasRow{"Martinique0596", "0596123456", "+596596123456", "+596 596 12 34 56"},
    OverseasRow{"MartiniqueMobile0696", "0696123456", "+596696123456", "+596 696 12 34 56"},
    OverseasRow{"MartiniqueMobile0697", "0697123456", "+596697123456", "+596 697 12 34 56"},
    OverseasRow{"SaintPierreKeepsSixDigits", "0508412345", "+508412345", "+508 41 23 45"},
    OverseasRow{"Guadeloupe0976", "0976012345", "+590976012345", "+590 976 01 23 45"},
    OverseasRow{"Reunion0976", "0976221234", "+262976221234", "+262 976 22 12 34"},
    OverseasRow{"Mayotte0976", "0976912345", "+262976912345", "+262 976 91 23 45"},
    OverseasRow{"Martinique0976", "0976612345", "+596976612345", "+596 976 61 23 45"},
    OverseasRow{"Guyane0976", "0976412345", "+594976412345", "+594 976 41 23 45"},
    OverseasRow{"ReunionNeighbourBlockForGuyane", "0976201234", "+594976201234", "+594 976 20 12 34"},
    OverseasRow{"MetropolitanUnder33", "0145678901", "+33145678901", "+33 1 45 67 89 01"},
    OverseasRow{"NeighbourOfAPrefixUnder33", "0591123456", "+33591123456", "+33 5 91 12 34 56"},
    OverseasRow{"MobileUnder33", "0612345678", "+33612345678", "+33 6 12 34 56 78"}), RowName{});

// The first row that begins a number wins: none may hide behind a wider one.
TEST(OverseasTable, HoldsEachPrefixOnceAsTheTenDigitsBeginAndTheirCode) {
    // The loop below must take the rows by reference: it uses each one's address in the table,
    // both for its position and to compare with what the lookup returns.
    const auto rows = OverseasPrefixes();
    // Changes with each prefix added or removed; a new one also wants its row in the list above.
    EXPECT_EQ(rows.size(), 33u);
    for (const OverseasPrefix& row : rows) {
        EXPECT_GE(row.national.size(), 4u) << row.national;
        EXPECT_TRUE(row.national.starts_with('0')) << row.national;
        EXPECT_EQ(row.countryCode.size(), 3u) << row.national;
        // The address difference is the row's index, so this goes over the rows before it, none
        // for the first. With 0976 ahead of 097622, the longer prefix would never be reached.
        for (const OverseasPrefix& earlier : rows.first(static_cast<std::size_t>(&row - rows.data())))
            EXPECT_FALSE(row.national.starts_with(earlier.national)) << row.national << " behind " << earlier.national;
        // Fills the prefix up to ten digits, 0262 becoming 0262444444. A prefix longer than ten
        // would make the unsigned subtraction wrap.
        const std::string number = std::string(row.national) + std::string(10 - row.national.size(), '4');
        EXPECT_EQ(LookupOverseasPrefix(number), &row) << row.national;
    }
}

// The first three are one digit short: nine digits instead of ten, eight after 590 instead of
// nine, five after 508 instead of six. OverseasNational takes the country code without its plus
// and gives an empty text when nothing fits.
TEST(OverseasTable, ReadsOnlyNumbersOfTheRightLength) {
    EXPECT_EQ(LookupOverseasPrefix("059012345"), nullptr);
    EXPECT_TRUE(OverseasNational(NumberText("59059012345")).Empty());
    EXPECT_TRUE(OverseasNational(NumberText("50841234")).Empty());
    EXPECT_EQ(OverseasNational(NumberText("508412345")), "0508412345");
}

// A national number belongs to one code: under another, it is another number.
TEST(OverseasTable, ReadsANationalNumberOnlyUnderItsOwnCode) {
    // Without its code and with a 0 in front, this is 0976012345, a block of 590. The same nine
    // digits under 594 are refused, and so is 0596123456 under 590, since 0596 belongs to 596.
    EXPECT_EQ(OverseasNational(NumberText("590976012345")), "0976012345");
    EXPECT_TRUE(OverseasNational(NumberText("594976012345")).Empty());
    EXPECT_TRUE(OverseasNational(NumberText("590596123456")).Empty());
}

}  // namespace
}  // namespace renumber
