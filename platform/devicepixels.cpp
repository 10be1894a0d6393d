/*
 * Converts positions to device pixels by rounding, and regions back to logical pixels by rounding
 * outwards.
 */
#include "devicepixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::int16_t Pixel16(int v) { return static_cast<std::int16_t>(v); }

int Below(int device, qreal scale) { return static_cast<int>(std::floor(device / scale)); }
int Above(int device, qreal scale) { return static_cast<int>(std::ceil(device / scale)); }

}  // namespace

int ToDevicePixels(int logical, qreal scale) { return qRound(logical * scale); }

// Edges are rounded, not sizes, so rectangles that touch still touch. At 1.5, 0 to 1 becomes 0 to
// 2, and 1 to 2 becomes 2 to 3.
Rect ToDevicePixels(Rect r, qreal scale) {
    return {Pixel16(ToDevicePixels(r.left, scale)), Pixel16(ToDevicePixels(r.top, scale)),
            Pixel16(ToDevicePixels(r.right, scale)), Pixel16(ToDevicePixels(r.bottom, scale))};
}

Point ToDevicePixels(Point p, qreal scale) {
    return {Pixel16(ToDevicePixels(p.x, scale)), Pixel16(ToDevicePixels(p.y, scale))};
}

QRect ToDevicePixels(const QRect& logical, qreal scale) { return ToQRect(ToDevicePixels(RectFromQRect(logical), scale)); }

int DeviceLineWidth(qreal scale) { return std::max(1, static_cast<int>(scale)); }

TRegion CoveringRegion(const TRegion& device, qreal scale) {
    std::vector<TRun> runs;
    for (const TRun& run : device.Runs()) {
        const int x0 = Below(run.x0, scale);
        const int x1 = Above(run.x1, scale);
        // At 1.5, device row 1 spans 0.67 to 1.33 and so gives logical rows 0 and 1. Neighbouring
        // device rows can give the same logical row, so the runs passed to TRegion may overlap.
        for (int y = Below(run.y, scale); y < Above(run.y + 1, scale); ++y)
            runs.push_back({Pixel16(y), Pixel16(x0), Pixel16(x1)});
    }
    return TRegion(std::move(runs));
}
