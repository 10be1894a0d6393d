#include "platform/contrast.h"

#include <gtest/gtest.h>

#include "namedrow.h"

namespace {

TEST(ContrastRatio, SpansOneToTwentyOneWhicheverComesFirst) {
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
    // The greyed text of the default style, which cannot be read.
    EXPECT_NEAR(ContrastRatio(QColor(0xbe, 0xbe, 0xbe), QColor(0xef, 0xef, 0xef)), 1.6, 0.05);
    // A published reference pair: #777 on white is 4.48.
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
}

struct ReadableRow {
    const char* name;
    QColor text, background, toward;
    QColor expected;  // invalid: any colour that reaches the ratio, short of `toward`
};

void PrintTo(const ReadableRow& row, std::ostream* out) { *out << row.name; }

class ReadableColorTest : public testing::TestWithParam<ReadableRow> {};

TEST_P(ReadableColorTest, ReachesTheRatioWithTheLeastChange) {
    const ReadableRow& row = GetParam();
    const QColor readable = ReadableColor(row.text, row.background, row.toward);
    if (row.expected.isValid()) {
        EXPECT_EQ(readable, row.expected);
    } else {
        EXPECT_GE(ContrastRatio(readable, row.background), kReadableContrast);
        // Barely past the ratio: still a grey, not the target.
        EXPECT_LT(ContrastRatio(readable, row.background), kReadableContrast + 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadableColorTest,
    testing::Values(
        ReadableRow{"GreyedTextOnTheDisabledBase", QColor(0xbe, 0xbe, 0xbe), QColor(0xef, 0xef, 0xef), Qt::black, {}},
        ReadableRow{"LightTextOnADarkThemeMovesTowardsWhite", QColor(0x60, 0x60, 0x60), QColor(0x20, 0x20, 0x20),
                    Qt::white, {}},
        ReadableRow{"AlreadyReadableStays", QColor(0x40, 0x40, 0x40), Qt::white, Qt::black, QColor(0x40, 0x40, 0x40)},
        ReadableRow{"OutOfReachGivesTheTarget", QColor(0xee, 0xee, 0xee), QColor(0x80, 0x80, 0x80), Qt::white,
                    Qt::white}),
    RowName());

}  // namespace
