/*
 * Checks the conversions between logical and device pixels at whole and fractional scales. Line
 * widths round down, coordinates round to the nearest pixel, and a region converted back grows to
 * every logical pixel it touches.
 */
#include "platform/devicepixels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LineCase {
    const char* name;
    qreal scale;
    int width;
};

class DeviceLine : public testing::TestWithParam<LineCase> {};

TEST_P(DeviceLine, IsWholeDevicePixels) { EXPECT_EQ(DeviceLineWidth(GetParam().scale), GetParam().width); }

// The fraction is dropped, so 2.5 gives a line of 2 pixels.
INSTANTIATE_TEST_SUITE_P(Scales, DeviceLine,
                         testing::Values(LineCase{"Single", 1, 1}, LineCase{"OneAndAQuarter", 1.25, 1},
                                         LineCase{"OneAndAHalf", 1.5, 1}, LineCase{"Double", 2, 2},
                                         LineCase{"TwoAndAHalf", 2.5, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DevicePixels, LogicalGeometryScalesToTheNearestPixel) {
    // Each edge is scaled by itself: 15 * 1.25 = 18.75 gives 19, and 92 * 1.25 gives 115.
    EXPECT_EQ(ToDevicePixels(Rect{15, 19, 92, 52}, 1.25), (Rect{19, 24, 115, 65}));
    EXPECT_EQ(ToDevicePixels(Point{41, 19}, 2), (Point{82, 38}));
    EXPECT_EQ(ToDevicePixels(18, 1.5), 27);
}

// Every device pixel's logical pixel is covered, and no logical pixel without one.
void ExpectCovers(const TRegion& device, qreal scale, const TRegion& cover) {
    // Starts below zero and ends past the last run, so that extra pixels around the region are
    // noticed.
    for (int y = -2; y < 20; ++y)
        for (int x = -2; x < 20; ++x) {
            bool holds = false;
            // Strict comparisons leave out pixels that merely touch. At 1.25, logical column 4
            // starts at 5, where the first run ends, and is not covered.
            for (const TRun& run : device.Runs())
                holds |= run.x0 < (x + 1) * scale && run.x1 > x * scale && run.y + 1 > y * scale &&
                         run.y < (y + 1) * scale;
            EXPECT_EQ(cover.Contains(x, y), holds) << x << "," << y << " at " << scale;
        }
}

TEST(DevicePixels, CoveringRegionHoldsTheLogicalPixelsOfEveryDevicePixel) {
    const TRegion device(std::vector<TRun>{{3, 1, 5}, {4, 2, 3}, {9, 7, 8}, {10, 0, 14}});
    for (qreal scale : {1.0, 1.25, 1.5, 2.0}) ExpectCovers(device, scale, CoveringRegion(device, scale));
    // At scale 1 the runs themselves must match, not just the pixels they cover.
    EXPECT_EQ(CoveringRegion(device, 1).Runs(), device.Runs());
}

}  // namespace
