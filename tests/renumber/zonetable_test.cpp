/*
 * Checks the zone table from two sides: its general shape, then its contents against a second copy
 * written as ranges of keys. Rows count from 1 to kZoneRows, and a row has a two-digit key and one
 * cell for each of the two areas. Two kinds of absence must stay apart: a key whose cell is empty
 * is answered with 99, while a pair that has no row is answered with an empty text.
 */
#include "renumber/zonetable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "namedrow.h"

namespace renumber {
namespace {

// Holds for 0 to 99 and keeps the leading zero: 7 gives 07, as the keys are written.
std::string Pair(int value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// Strictly increasing also rules out duplicate keys. Comparing as text is the same as comparing as
// numbers here, because the keys all have two digits.
TEST(ZoneTable, KeysAreTwoDigitsStrictlyIncreasing) {
    for (std::size_t row = 1; row <= kZoneRows; ++row) {
        const std::string_view key = ZoneKey(row);
        // Stops the test on a wrong length, since the next line reads both characters.
        ASSERT_EQ(key.size(), 2u) << "row " << row;
        EXPECT_TRUE(key[0] >= '0' && key[0] <= '9' && key[1] >= '0' && key[1] <= '9') << key;
        if (row > 1) {
            EXPECT_LT(ZoneKey(row - 1), key) << "row " << row;
        }
    }
}

// Works from the pairs that are absent, so it catches an added key as well as a lost one. The list
// has 19 pairs, 9 named and 10 from the loop, which leaves 81 keys.
TEST(ZoneTable, PairsThatAreNotKeysAreExactlyTheListedOnes) {
    std::set<std::string> keys;
    for (std::size_t row = 1; row <= kZoneRows; ++row) keys.emplace(ZoneKey(row));
    std::set<std::string> missing;
    for (int pair = 0; pair < 100; ++pair)
        if (!keys.count(Pair(pair))) missing.insert(Pair(pair));
    std::set<std::string> listed = {"00", "01", "02", "03", "04", "05", "06", "08", "52"};
    for (int pair = 10; pair <= 19; ++pair) listed.insert(Pair(pair));
    EXPECT_EQ(missing, listed);
}

TEST(ZoneTable, EmptyCellsAreSixtyIleDeFranceAndProvinceAtThirtyAndSixtyFour) {
    int emptyIleDeFrance = 0;
    std::set<std::string> emptyProvince;
    for (std::size_t row = 1; row <= kZoneRows; ++row) {
        // The bool adds 1 for an empty cell and 0 for a filled one.
        emptyIleDeFrance += ZoneIleDeFrance(row).empty();
        if (ZoneProvince(row).empty()) emptyProvince.emplace(ZoneKey(row));
    }
    EXPECT_EQ(emptyIleDeFrance, 60);
    EXPECT_EQ(emptyProvince, (std::set<std::string>{"30", "64"}));
}

// The table again, written by ranges of keys; every row must agree with it,
// and the lookup must answer each row's cells (an empty one with "99").
struct Range {
    // Both ends belong to the range, and an empty text stands for an empty cell.
    int first, last;
    const char* ileDeFrance;
    const char* province;
};
// The ranges must stay in ascending order and skip the pairs without a row, because the test below
// numbers the rows simply by counting through them.
constexpr Range kRanges[] = {
    {7, 7, "06", "06"},   {9, 9, "06", "06"},   {20, 29, "", "03"},   {30, 30, "01", ""},
    {31, 33, "", "02"},   {34, 34, "01", "05"}, {35, 35, "", "02"},   {36, 36, "08", "08"},
    {37, 38, "", "02"},   {39, 41, "01", "02"}, {42, 42, "01", "04"}, {43, 43, "01", "02"},
    {44, 44, "01", "03"}, {45, 46, "01", "05"}, {47, 48, "01", "02"}, {49, 49, "01", "05"},
    {50, 50, "", "04"},   {51, 51, "", "02"},   {53, 53, "01", "05"}, {54, 54, "", "02"},
    {55, 55, "01", "05"}, {56, 59, "", "05"},   {60, 60, "01", "03"}, {61, 63, "", "05"},
    {64, 64, "01", ""},   {65, 65, "", "05"},   {66, 68, "", "04"},   {69, 69, "01", "04"},
    {70, 79, "", "04"},   {80, 89, "", "03"},   {90, 95, "", "04"},   {96, 99, "", "02"},
};

// Turns a cell as stored into the answer the lookup gives for it; it is meant for keys that have a
// row.
std::string_view Marked(std::string_view cell) { return cell.empty() ? "99" : cell; }

// One counter runs across all ranges, so a missing or extra key shifts the rows after it and shows
// up as a mismatch.
TEST(ZoneTable, EveryRowAgreesWithTheRangesAndTheLookup) {
    std::size_t row = 0;
    for (const Range& range : kRanges) {
        for (int key = range.first; key <= range.last; ++key) {
            ++row;
            // Keeps a range list that is too long from reading past the last row.
            ASSERT_LE(row, kZoneRows);
            const std::string pair = Pair(key);
            EXPECT_EQ(ZoneKey(row), pair);
            EXPECT_EQ(ZoneIleDeFrance(row), range.ileDeFrance) << pair;
            EXPECT_EQ(ZoneProvince(row), range.province) << pair;
            // Eight digits, as in a real number; the lookup uses the first two.
            const NumberText number(pair + "123456");
            EXPECT_EQ(LookupZonePrefix(number, kIleDeFrance), Marked(range.ileDeFrance)) << pair;
            EXPECT_EQ(LookupZonePrefix(number, kProvince), Marked(range.province)) << pair;
        }
    }
    // Catches the opposite case, a range list that ends before the table does.
    EXPECT_EQ(row, kZoneRows);
}

struct LookupRow {
    const char* name;
    std::string_view key;
    std::uint8_t origin;
    std::string_view expected;
};

class LookupZonePrefixRows : public testing::TestWithParam<LookupRow> {};

TEST_P(LookupZonePrefixRows, AnswersTheCellOfTheOriginsColumn) {
    const LookupRow& row = GetParam();
    EXPECT_EQ(LookupZonePrefix(NumberText(row.key), row.origin), row.expected);
}

// The key 45 shows the column being chosen, 01 for origin 0 and 05 for origin 1. The key 20 has a
// row but no Ile-de-France cell and gives 99, while 52 has no row and gives an empty text, as does
// a key shorter than two characters.
INSTANTIATE_TEST_SUITE_P(Keys, LookupZonePrefixRows, testing::Values(
    LookupRow{"K45IleDeFrance", "45", 0, "01"},
    LookupRow{"K45Province", "45", 1, "05"},
    LookupRow{"K20IleDeFranceEmpty", "20", 0, "99"},
    LookupRow{"K20Province", "20", 1, "03"},
    LookupRow{"K30ProvinceEmpty", "30", 1, "99"},
    LookupRow{"K64ProvinceEmpty", "64", 1, "99"},
    LookupRow{"K07Both", "07", 0, "06"},
    LookupRow{"K09Province", "09", 1, "06"},
    LookupRow{"K36IleDeFrance", "36", 0, "08"},
    LookupRow{"K99Province", "99", 1, "02"},
    LookupRow{"K99IleDeFranceEmpty", "99", 0, "99"},
    LookupRow{"K52NotAKey", "52", 1, ""},
    LookupRow{"K05NotAKey", "05", 0, ""},
    LookupRow{"K16NotAKey", "16", 1, ""},
    LookupRow{"K19NotAKey", "19", 0, ""},
    LookupRow{"K00NotAKey", "00", 1, ""},
    LookupRow{"OneCharacter", "4", 1, ""},
    LookupRow{"Empty", "", 0, ""},
    LookupRow{"LongerKeyUsesFirstTwo", "45678901", 1, "05"},
    // No prefix is known for any other area: a known key is unrecognised,
    // an unknown one still has no row.
    LookupRow{"OtherOriginKnownKey", "45", 2, "99"},
    LookupRow{"OtherOriginKeyOfBothAreas", "07", 255, "99"},
    LookupRow{"OtherOriginNotAKey", "52", 2, ""}), RowName{});

}  // namespace
}  // namespace renumber
