/*
 * Converts between Qt's rectangles and the half-open Rect and inflates a Rect, comparing the
 * results with edges worked out by hand.
 */
#include "platform/rect.h"

#include <gtest/gtest.h>

namespace {

struct QRectRow {
    const char* name;
    QRect qt;
    Rect expected;
};

// QRect(10, 20, 30, 40) has its last column at 39, but the Rect's right is 40. An empty one has
// equal edges and must come back empty.
TEST(Rect, FromQRectExcludesTheRightColumnAndBottomRowAndUndoesToQRect) {
    for (const QRectRow& row : {
             QRectRow{"Screen", QRect(0, 0, 640, 480), Rect{0, 0, 640, 480}},
             QRectRow{"ScreenLeftOfThePrimary", QRect(-1024, 0, 1024, 768), Rect{-1024, 0, 0, 768}},
             QRectRow{"OffOrigin", QRect(10, 20, 30, 40), Rect{10, 20, 40, 60}},
             QRectRow{"Empty", QRect(5, 5, 0, 0), Rect{5, 5, 5, 5}},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RectFromQRect(row.qt), row.expected);
        EXPECT_EQ(ToQRect(RectFromQRect(row.qt)), row.qt);
    }
    EXPECT_EQ(PointFromQPoint(QPoint(-3, 7)), (Point{-3, 7}));
}

TEST(Rect, InflateRectWidensEachSideAndNarrowsWithNegativeValues) {
    EXPECT_EQ(InflateRect({10, 20, 110, 70}, 2, 3), (Rect{8, 17, 112, 73}));
    // -9 moves each edge inwards: left 10 to 19, right 110 to 101.
    EXPECT_EQ(InflateRect({10, 20, 110, 70}, -9, -9), (Rect{19, 29, 101, 61}));
}

}  // namespace
