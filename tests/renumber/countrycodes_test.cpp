// The assigned country codes begin an international number: one code at
// most, of one to three digits, found whatever follows it.
#include "renumber/countrycodes.h"

#include <gtest/gtest.h>

#include <string>

#include "namedrow.h"

namespace renumber {
namespace {

TEST(CountryCodes, AreShortSortedAndNoneBeginsAnother) {
    const auto codes = CountryCodes();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_GE(codes[i].size(), 1u);
        EXPECT_LE(codes[i].size(), 3u);
        EXPECT_NE(codes[i][0], '0') << codes[i];
        if (i > 0) {
            // The order is that of text, so "20" comes before "7", and it is strict, so a code
            // listed twice fails too.
            EXPECT_LT(codes[i - 1], codes[i]);
        }
        // With no code the beginning of another, at most one can match the front of a number, and
        // a lookup never has to choose between a shorter and a longer one.
        for (std::string_view other : codes) {
            if (other != codes[i]) {
                EXPECT_FALSE(other.starts_with(codes[i])) << codes[i] << " begins " << other;
            }
        }
        EXPECT_EQ(CountryCodeLength(std::string(codes[i]) + "0123456789"), codes[i].size()) << codes[i];
    }
}

struct CodeRow {
    const char* name;
    std::string_view digits;
    std::size_t length;
};

class CountryCodeLengths : public testing::TestWithParam<CodeRow> {};

TEST_P(CountryCodeLengths, AreTheAssignedCodesOnly) {
    EXPECT_EQ(CountryCodeLength(GetParam().digits), GetParam().length);
}

// A length of 0 means that no assigned code begins the digits. A lone 8 gives 0 while 80012345678
// gives 3, since 800 is a code and 8 is not; likewise 35 is cut short and 352 is whole.
// Guadeloupe's digits repeat 590, and only the first three count.
INSTANTIATE_TEST_SUITE_P(Rows, CountryCodeLengths, testing::Values(
    CodeRow{"NorthAmerica", "14186569254", 1},
    CodeRow{"Russia", "74951234567", 1},
    CodeRow{"France", "33145678901", 2},
    CodeRow{"Germany", "49301234567", 2},
    CodeRow{"Luxembourg", "352261234", 3},
    CodeRow{"Guadeloupe", "590590123456", 3},
    CodeRow{"Freephone", "80012345678", 3},
    CodeRow{"VaticanReserved", "379123456", 3},
    CodeRow{"SpareCodeOfZone4", "4221234567", 0},
    CodeRow{"SpareUnderAssignedZone", "2101234567", 0},
    CodeRow{"ReservedForTheFuture", "999123456", 0},
    CodeRow{"ZoneEightAlone", "8", 0},
    CodeRow{"CodeCutShort", "35", 0},
    CodeRow{"CodeAlone", "352", 3},
    CodeRow{"Empty", "", 0}), RowName{});

}  // namespace
}  // namespace renumber
