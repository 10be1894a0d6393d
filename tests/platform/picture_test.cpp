// Which version of a picture is drawn, and how large.
#include "platform/picture.h"

#include <gtest/gtest.h>

#include "namedrow.h"

namespace {

// A picture designed at 240 x 180 with versions at 0.8 and 1.6 of its size,
// each filled with a colour of its own so that a test can tell them apart.
QImage Version(int width, int height, QRgb colour) {
    // RGB32 pixels read back with the alpha byte at 0xff, which is why the three colours carry it:
    // pixel() can then be compared with them directly.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
constexpr QRgb kDesigned = 0xff000001, kSmaller = 0xff000002, kLarger = 0xff000003;
// The larger version is listed before the smaller one, so the picks below can't rest on the
// versions being given in ascending order.
const TPicture kPicture(Version(240, 180, kDesigned), {Version(384, 288, kLarger), Version(192, 144, kSmaller)});

struct FittingRow {
    const char* name;
    QSize room;
    QSize shown;
    QRgb version;
};

class Fitting : public testing::TestWithParam<FittingRow> {};

// The size tells how often a version was enlarged and the corner pixel tells which one it was; the
// size alone would not do, as 384 x 288 is both the larger version and the smaller one doubled.
TEST_P(Fitting, ShowsTheLargestThatFitsNeverSmoothed) {
    const FittingRow& row = GetParam();
    const QImage shown = kPicture.Fitting(row.room);
    EXPECT_EQ(shown.size(), row.shown);
    EXPECT_EQ(shown.pixel(0, 0), row.version);
}

// Enlarging goes by whole multiples. In a room of 300 x 230 the larger version is too big and the
// designed one doubled would need 480 x 360, so it stays at 240 x 180. At 480 x 360 that doubling
// just fits and beats 384 x 288. Where nothing fits, the smallest is returned at its own size,
// larger than the room.
INSTANTIATE_TEST_SUITE_P(
    Picture, Fitting,
    testing::Values(FittingRow{"DesignedRoom", {242, 182}, {240, 180}, kDesigned},
                    FittingRow{"RoomBetweenVersionsTakesTheSmallerOne", {300, 230}, {240, 180}, kDesigned},
                    FittingRow{"RoomAtAFewerPixelsPerInch", {193, 145}, {192, 144}, kSmaller},
                    // The smaller one doubled would be as large: the one drawn larger wins.
                    FittingRow{"RoomForTheLargest", {386, 290}, {384, 288}, kLarger},
                    FittingRow{"TwiceTheLargestDoublesIt", {770, 580}, {768, 576}, kLarger},
                    FittingRow{"ExactlyTwiceTheDesignedTakesItDoubled", {480, 360}, {480, 360}, kDesigned},
                    FittingRow{"TooNarrowForAnyTakesTheSmallest", {100, 300}, {192, 144}, kSmaller}),
    RowName());

struct RatioRow {
    const char* name;
    qreal ratio;
    int width;
    QRgb version;
};

class ForRatio : public testing::TestWithParam<RatioRow> {};

// The width is in device pixels. At 1.5 the target is 24, and 16 is drawn unenlarged; at 3 the
// target is 48, which 16 reaches three times over and 32 by no whole multiple; at 4 both reach 64,
// and 32 needs only doubling.
TEST_P(ForRatio, TakesTheVersionThatNeedsTheLeastEnlarging) {
    const RatioRow& row = GetParam();
    const TPicture glyph(Version(16, 16, kDesigned), {Version(32, 32, kLarger)});
    const QImage drawn = glyph.ForDevicePixelRatio(row.ratio);
    EXPECT_EQ(drawn.width(), row.width);
    EXPECT_EQ(drawn.pixel(0, 0), row.version);
    // The image carries the ratio asked for even where its pixels fall short of it, as with 16
    // pixels at 1.5.
    EXPECT_EQ(drawn.devicePixelRatio(), row.ratio);
}

INSTANTIATE_TEST_SUITE_P(Picture, ForRatio,
                         testing::Values(RatioRow{"One", 1, 16, kDesigned},
                                         RatioRow{"OneAndAHalfDrawsOnePixelForOne", 1.5, 16, kDesigned},
                                         RatioRow{"Two", 2, 32, kLarger},
                                         RatioRow{"ThreeTriplesTheDesigned", 3, 48, kDesigned},
                                         RatioRow{"FourDoublesTheLarger", 4, 64, kLarger}),
                         RowName());

TEST(Picture, AnUnreadableDesignedFileGivesANullPicture) {
    // A usable larger version does not stand in for the missing designed one.
    EXPECT_TRUE(TPicture(QImage(), {Version(32, 32, kLarger)}).IsNull());
    EXPECT_TRUE(LoadPicture(QStringLiteral("/nonexistent/none.bmp")).IsNull());
}

}  // namespace
