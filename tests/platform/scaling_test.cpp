/*
 * Checks that MulDiv multiplies before it divides and rounds the quotient to the nearest whole
 * number.
 */
#include "platform/scaling.h"

#include <gtest/gtest.h>

namespace {

struct MulDivRow {
    const char* name;
    int number, numerator, denominator;
    int expected;
};

TEST(MulDiv, RoundsToTheNearestWithHalvesAwayFromZero) {
    // 8 * 96 / 72 is 10.67 and gives 11; -11 * 72 / 96 is -8.25 and gives -8. The last product,
    // 10000000000, needs more than 32 bits.
    for (const MulDivRow& row : {
             MulDivRow{"HalfGoesUp", 5, 1, 2, 3},
             MulDivRow{"NegativeHalfGoesDown", -5, 1, 2, -3},
             MulDivRow{"BelowHalfGoesDown", 2, 1, 5, 0},
             MulDivRow{"EightPointsAt96", 8, 96, 72, 11},
             MulDivRow{"ElevenPixelsAt96InPoints", -11, 72, 96, -8},
             MulDivRow{"ProductBeyondThirtyTwoBits", 100000, 100000, 100000, 100000},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MulDiv(row.number, row.numerator, row.denominator), row.expected);
    }
}

}  // namespace
