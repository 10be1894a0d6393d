#pragma once
// A set of pixels kept as horizontal runs, rasterised here rather than by Qt so
// that every pixel of a region is known exactly:
// - CreateRectRgn: the pixels of the rectangle (right column, bottom row excluded).
// - CreateRoundRectRgn: the rectangle with each corner cut by a quarter of an
//   ellipse of ellipseWidth x ellipseHeight (at most the rectangle's size) whose
//   box sits in that corner; a corner-box pixel stays when its centre lies in
//   or on the ellipse, so the four corners mirror each other exactly.
// - CreatePolygonRgn (alternate fill): a pixel is inside when its centre is
//   inside by the even-odd rule; a centre exactly on an edge belongs to the
//   run that the edge starts (left side in, right side out). Vertices are whole
//   pixels, so no centre lies on a horizontal edge: top and bottom edges fall
//   as they lie between centres.
// Every region object alive is counted, so that tests can see that none leaks.
#include <cstdint>
#include <span>
#include <vector>

#include "rect.h"

class QRegion;

// One row's run of pixels [x0, x1).
struct TRun {
    std::int16_t y;
    std::int16_t x0;
    std::int16_t x1;
    friend bool operator==(const TRun&, const TRun&) = default;
};

enum TCombineMode { RGN_AND = 1, RGN_OR = 2, RGN_DIFF = 4 };

class TRegion {
public:
    TRegion();
    // The pixels of runs, in any order, overlapping or not.
    explicit TRegion(std::vector<TRun> runs);
    TRegion(const TRegion& other);
    TRegion(TRegion&& other) noexcept;
    TRegion& operator=(const TRegion& other);
    TRegion& operator=(TRegion&& other) noexcept;
    ~TRegion();

    // Runs ordered by row then column; runs of one row neither touch nor overlap.
    const std::vector<TRun>& Runs() const { return runs_; }
    bool IsEmpty() const { return runs_.empty(); }
    bool Contains(int x, int y) const;
    void Offset(int dx, int dy);

    // Region objects now alive, in the whole program.
    static int LiveCount();

private:
    std::vector<TRun> runs_;
};

TRegion CreateRectRgn(int left, int top, int right, int bottom);
TRegion CreateRectRgnIndirect(Rect r);
TRegion CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                           int ellipseHeight);
TRegion CreatePolygonRgn(std::span<const Point> points);
// The region of a and b combined by mode.
TRegion CombineRgn(const TRegion& a, const TRegion& b, TCombineMode mode);
// The pixels of r that are less than width columns or height rows from a pixel
// outside r: with 1 x 1, those with a left, right, upper or lower neighbour outside.
TRegion FrameRegion(const TRegion& r, int width, int height);
QRegion ToQRegion(const TRegion& r);
