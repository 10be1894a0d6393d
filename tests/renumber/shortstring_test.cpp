/*
 * Checks the fixed-capacity text that the number code is built on. Construction, assignment,
 * appending and joining all cut silently at the capacity, 23 characters for NumberText, and parts
 * are taken by positions that count from one.
 */
#include "renumber/shortstring.h"

#include <gtest/gtest.h>

#include <string>

#include "namedrow.h"

namespace renumber {
namespace {

// Longer than NumberText can hold, so that making a text from it has to cut.
const std::string k30(30, '7');

TEST(ShortString, EveryWayOfMakingATextCutsAtTheCapacity) {
    EXPECT_EQ(NumberText(k30).View(), k30.substr(0, 23));
    EXPECT_EQ(NumberText(k30.c_str()).Length(), 23u);
    EXPECT_EQ(NumberText(ShortText(k30)).Length(), 23u);

    // An append keeps the part that fits: 20 characters leave room for abc out of abcdef, and the
    // x after that is dropped.
    NumberText appended(k30.substr(0, 20));
    appended.Append("abcdef");
    EXPECT_EQ(appended.View(), k30.substr(0, 20) + "abc");
    appended.Append('x');
    EXPECT_EQ(appended.Length(), 23u);

    EXPECT_EQ((NumberText("0123456789") + k30).View(), "0123456789" + k30.substr(0, 13));
    EXPECT_EQ((NumberText(k30) + NumberText("1")).View(), k30.substr(0, 23));
}

// The capacity belongs to the target, so assigning a longer type cuts to two characters.
TEST(ShortString, SmallCapacityCutsTooThroughAssignment) {
    ShortString<2> two = "123";
    EXPECT_EQ(two, "12");
    two = NumberText("9876");
    EXPECT_EQ(two, "98");
}

struct CopyRow {
    const char* name;
    std::size_t position;
    std::size_t count;
    const char* expected;
};

class ShortStringCopy : public testing::TestWithParam<CopyRow> {};

TEST_P(ShortStringCopy, CountsFromOneAndGivesWhatThereIs) {
    const CopyRow& row = GetParam();
    EXPECT_EQ(NumberText("12345678").Copy(row.position, row.count), row.expected);
}

// Position 0 is not taken as 1: it gives an empty text, as does a position past the end. A count
// that is too large stops at the last character.
INSTANTIATE_TEST_SUITE_P(Positions, ShortStringCopy, testing::Values(
    CopyRow{"FirstTwo", 1, 2, "12"},
    CopyRow{"Middle", 3, 4, "3456"},
    CopyRow{"LastOne", 8, 1, "8"},
    CopyRow{"CountBeyondEnd", 7, 5, "78"},
    CopyRow{"PositionBeyondEnd", 9, 1, ""},
    CopyRow{"PositionZero", 0, 3, ""},
    CopyRow{"CountZero", 2, 0, ""}), RowName{});

TEST(ShortString, FromRunsToTheEnd) {
    EXPECT_EQ(NumberText("33123").From(3), "123");
    EXPECT_EQ(NumberText("33").From(3), "");
    EXPECT_EQ(NumberText("").From(1), "");
}

}  // namespace
}  // namespace renumber
