/*
 * Builds pixel regions as sorted lists of row runs and combines them by walking those lists in
 * step. The creating and combining functions collect runs row by row in a vector and hand it to
 * the TRegion constructor, which brings it to normal form: rows ascending, no empty run, and a gap
 * between runs of one row. Contains, CombineRgn, FrameRegion and ToQRegion rely on that form
 * without testing it. Sums are made in int or long and clamped to 16 bits when stored in a run.
 */
#include "region.h"

#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

int live_regions = 0;

bool RunLess(const TRun& a, const TRun& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; }

// The comparison of x1 with x0 is strict, so touching runs such as [0, 3) and [3, 5) are not
// normal and get merged.
bool IsNormal(const std::vector<TRun>& runs) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].x1 <= runs[i].x0) return false;
        if (i > 0 && !(runs[i - 1].y < runs[i].y || runs[i - 1].x1 < runs[i].x0)) return false;
    }
    return true;
}

// Sorted runs with those of one row that touch or overlap merged.
std::vector<TRun> Normalised(std::vector<TRun> runs) {
    // Runs built in order, as most callers here build them, cost one scan and no sort.
    if (IsNormal(runs)) return runs;
    std::erase_if(runs, [](const TRun& r) { return r.x1 <= r.x0; });
    std::sort(runs.begin(), runs.end(), RunLess);
    std::vector<TRun> out;
    out.reserve(runs.size());
    for (const TRun& r : runs) {
        // The larger end is kept because a run may lie inside the one before: [0, 10) then [2, 5)
        // must stay [0, 10).
        if (!out.empty() && out.back().y == r.y && r.x0 <= out.back().x1)
            out.back().x1 = std::max(out.back().x1, r.x1);
        else
            out.push_back(r);
    }
    return out;
}

// Saturates where a plain cast would wrap: 40000 becomes 32767, not a negative column.
std::int16_t Clamp16(long v) {
    return static_cast<std::int16_t>(std::clamp<long>(v, std::numeric_limits<std::int16_t>::min(),
                                                      std::numeric_limits<std::int16_t>::max()));
}

// Joins a run only to one that ends exactly where it starts, so callers must append a row from
// left to right without overlap. Empty and reversed spans are dropped, which lets callers pass
// them untested.
void AppendRun(std::vector<TRun>& out, int y, int x0, int x1) {
    if (x1 <= x0) return;
    if (!out.empty() && out.back().y == y && out.back().x1 == x0)
        out.back().x1 = Clamp16(x1);
    else
        out.push_back({Clamp16(y), Clamp16(x0), Clamp16(x1)});
}

bool Keeps(TCombineMode mode, bool inA, bool inB) {
    switch (mode) {
    case RGN_AND: return inA && inB;
    case RGN_OR: return inA || inB;
    case RGN_DIFF: return inA && !inB;
    }
    return false;
}

using RunSpan = std::span<const TRun>;

// Combines two single runs without a sweep; pieces that come out reversed vanish in AppendRun.
// With RGN_DIFF, [0, 10) less [3, 6) gives [0, 3) and [6, 10); if b lies wholly to one side, one
// piece is empty and the other is all of a.
void CombineRuns(int y, TRun a, TRun b, TCombineMode mode, std::vector<TRun>& out) {
    switch (mode) {
    case RGN_AND: AppendRun(out, y, std::max(a.x0, b.x0), std::min(a.x1, b.x1)); break;
    case RGN_DIFF:
        AppendRun(out, y, a.x0, std::min(a.x1, b.x0));
        AppendRun(out, y, std::max(a.x0, b.x1), a.x1);
        break;
    case RGN_OR:
        if (b.x0 < a.x0) std::swap(a, b);
        AppendRun(out, y, a.x0, a.x1);
        // Only the part of b beyond a is added: [0, 10) and [5, 15) append [10, 15), which
        // AppendRun joins into [0, 15).
        AppendRun(out, y, std::max(a.x1, b.x0), std::max(a.x1, b.x1));
        break;
    }
}

// Sweeps one row of a and of b from boundary to boundary.
void CombineRow(int y, RunSpan a, RunSpan b, TCombineMode mode, std::vector<TRun>& out) {
    // Most rows of a balloon hold one run or none: no sweep for them.
    if (a.empty() || b.empty()) {
        const RunSpan only = a.empty() ? b : a;
        if (Keeps(mode, !a.empty(), !b.empty())) out.insert(out.end(), only.begin(), only.end());
        return;
    }
    if (a.size() == 1 && b.size() == 1) return CombineRuns(y, a[0], b[0], mode, out);
    constexpr int kNone = std::numeric_limits<int>::max();
    std::size_t i = 0;
    std::size_t j = 0;
    int x = std::min<int>(a[0].x0, b[0].x0);
    while (x != kNone) {
        while (i < a.size() && a[i].x1 <= x) ++i;
        while (j < b.size() && b[j].x1 <= x) ++j;
        const bool inA = i < a.size() && a[i].x0 <= x;
        const bool inB = j < b.size() && b[j].x0 <= x;
        // The next boundary is the end of a run that holds x, or the start of the run still ahead.
        // Both lie right of x, since runs ending at or before x were skipped, so the sweep moves
        // on and ends when both sides give kNone.
        const int nextA = i == a.size() ? kNone : (inA ? a[i].x1 : a[i].x0);
        const int nextB = j == b.size() ? kNone : (inB ? b[j].x1 : b[j].x0);
        const int next = std::min(nextA, nextB);
        if (next != kNone && Keeps(mode, inA, inB)) AppendRun(out, y, x, next);
        x = next;
    }
}

// The runs of row y starting at index from, or none.
RunSpan RowAt(const std::vector<TRun>& runs, std::size_t from, int y) {
    std::size_t to = from;
    while (to < runs.size() && runs[to].y == y) ++to;
    return RunSpan(runs.data() + from, to - from);
}

// Whether a pixel of a corner box, k columns and j rows in from the corner,
// has its centre in or on the ellipse of w x h whose box the corner holds.
bool InCornerEllipse(long k, long j, long w, long h) {
    const long dx = w - 2 * k - 1;
    const long dy = h - 2 * j - 1;
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

// Rounds towards minus infinity, where C++ division drops the fraction: -7 / 2 gives -4 here, not
// -3.
long FloorDiv(long num, long den) { return num / den - ((num % den != 0) && ((num < 0) != (den < 0))); }

}  // namespace

TRegion::TRegion() { ++live_regions; }
TRegion::TRegion(std::vector<TRun> runs) : runs_(Normalised(std::move(runs))) { ++live_regions; }
TRegion::TRegion(const TRegion& other) : runs_(other.runs_) { ++live_regions; }
// The moved-from region still lives until its own destructor lowers the count, so the new object
// must be counted too.
TRegion::TRegion(TRegion&& other) noexcept : runs_(std::move(other.runs_)) { ++live_regions; }
TRegion& TRegion::operator=(const TRegion& other) = default;
TRegion& TRegion::operator=(TRegion&& other) noexcept = default;
TRegion::~TRegion() { --live_regions; }

int TRegion::LiveCount() { return live_regions; }

bool TRegion::Contains(int x, int y) const {
    // The search finds the last run starting at or before (x, y). The final test uses the
    // unclamped values, so a point outside 16 bits matches nothing.
    const TRun key{Clamp16(y), Clamp16(x), 0};
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), key, RunLess);
    if (after == runs_.begin()) return false;
    const TRun& r = *std::prev(after);
    return r.y == y && r.x0 <= x && x < r.x1;
}

void TRegion::Offset(int dx, int dy) {
    // One shift for all runs keeps their order and gaps, so nothing is normalised again; this
    // holds while the coordinates stay within 16 bits.
    for (TRun& r : runs_) r = {Clamp16(r.y + dy), Clamp16(r.x0 + dx), Clamp16(r.x1 + dx)};
}

TRegion CreateRectRgn(int left, int top, int right, int bottom) {
    return CreateRoundRectRgn(left, top, right, bottom, 0, 0);
}

TRegion CreateRectRgnIndirect(Rect r) { return CreateRectRgn(r.left, r.top, r.right, r.bottom); }

TRegion CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                           int ellipseHeight) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const long w = std::clamp(ellipseWidth, 0, right - left);
    const long h = std::clamp(ellipseHeight, 0, bottom - top);
    std::vector<TRun> runs;
    runs.reserve(bottom - top);
    for (int y = top; y < bottom; ++y) {
        // Rows are counted from the nearer of top and bottom, so one inset calculation serves both
        // and they mirror each other.
        const long j = std::min(y - top, bottom - 1 - y);
        long inset = 0;
        if (w > 1 && h > 1 && j < h / 2)
            while (inset < w / 2 && !InCornerEllipse(inset, j, w, h)) ++inset;
        AppendRun(runs, y, left + inset, right - inset);
    }
    return TRegion(std::move(runs));
}

TRegion CreatePolygonRgn(std::span<const Point> points) {
    if (points.size() < 3) return TRegion();
    const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                              [](Point a, Point b) { return a.y < b.y; });
    std::vector<TRun> runs;
    runs.reserve(hi->y - lo->y);
    std::vector<long> crossings;
    for (int y = lo->y; y < hi->y; ++y) {
        // Doubled, the centre is odd and every vertex row even, so a centre never meets a vertex.
        // Each row thus crosses the closed outline an even number of times, and horizontal edges
        // drop out before the division by dy.
        const long centre2 = 2L * y + 1;  // twice the row's centre line
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            Point p = points[i];
            Point q = points[(i + 1) % points.size()];
            if (p.y > q.y) std::swap(p, q);
            if (!(2L * p.y < centre2 && centre2 < 2L * q.y)) continue;
            const long dy = q.y - p.y;
            // First column whose centre is at or right of the crossing.
            const long num = 2L * p.x * dy + (centre2 - 2L * p.y) * (q.x - p.x) - dy;
            // Negating around FloorDiv rounds up. For the edge (0, 0) to (3, 2) in row 0, num is 3
            // - 2 = 1 over 4, giving column 1: the crossing is at 0.75, right of column 0's centre
            // at 0.5.
            crossings.push_back(-FloorDiv(-num, 2 * dy));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as start and end of the inside. Pairs may be empty or touch;
        // the constructor tidies them.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            runs.push_back({Clamp16(y), Clamp16(crossings[i]), Clamp16(crossings[i + 1])});
    }
    return TRegion(std::move(runs));
}

TRegion CombineRgn(const TRegion& a, const TRegion& b, TCombineMode mode) {
    const std::vector<TRun>& ra = a.Runs();
    const std::vector<TRun>& rb = b.Runs();
    std::vector<TRun> out;
    out.reserve(ra.size() + rb.size());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < ra.size() || j < rb.size()) {
        // A finished side reports a row beyond any 16-bit one, so the other side's remaining runs
        // go over in one stretch.
        const int ya = i < ra.size() ? ra[i].y : INT16_MAX + 1;
        const int yb = j < rb.size() ? rb[j].y : INT16_MAX + 1;
        if (ya != yb) {
            // Rows that only one side has go over in one stretch.
            const bool fromA = ya < yb;
            const std::vector<TRun>& from = fromA ? ra : rb;
            std::size_t& k = fromA ? i : j;
            std::size_t end = k;
            while (end < from.size() && from[end].y < (fromA ? yb : ya)) ++end;
            if (Keeps(mode, fromA, !fromA)) out.insert(out.end(), from.begin() + k, from.begin() + end);
            k = end;
            continue;
        }
        const RunSpan rowA = RowAt(ra, i, ya);
        const RunSpan rowB = RowAt(rb, j, ya);
        CombineRow(ya, rowA, rowB, mode, out);
        i += rowA.size();
        j += rowB.size();
    }
    return TRegion(std::move(out));
}

// Subtracts from r its inner pixels. Neighbours are tested along the row and straight up and down,
// so a gap that is only diagonal does not put a pixel in the frame.
TRegion FrameRegion(const TRegion& r, int width, int height) {
    const std::vector<TRun>& runs = r.Runs();
    if (runs.empty()) return TRegion();
    const int top = runs.front().y;
    const int bottom = runs.back().y + 1;
    // Where each row's runs start, and end.
    std::vector<std::size_t> rowStart(bottom - top + 1, runs.size());
    // Going backwards leaves the first run's index in each row. Rows without runs then take the
    // next row's start and become empty: two runs in row 0, none in row 1 and one in row 2 give 0,
    // 2, 2, 3.
    for (std::size_t i = runs.size(); i-- > 0;) rowStart[runs[i].y - top] = i;
    for (int y = bottom - top - 1; y >= 0; --y) rowStart[y] = std::min(rowStart[y], rowStart[y + 1]);
    const auto row = [&](int y) {
        if (y < top || y >= bottom) return RunSpan();
        return RunSpan(runs.data() + rowStart[y - top], rowStart[y - top + 1] - rowStart[y - top]);
    };
    std::vector<TRun> out;
    std::vector<TRun> inner;
    std::vector<TRun> next;
    for (int y = top; y < bottom; ++y) {
        const RunSpan here = row(y);
        const RunSpan above = row(y - 1);
        const RunSpan below = row(y + 1);
        if (height == 1 && here.size() == 1 && above.size() == 1 && below.size() == 1) {
            // Rows of one run each, as most of a balloon's: the inner run directly.
            const int x0 = std::max({here[0].x0 + width, int{above[0].x0}, int{below[0].x0}});
            const int x1 = std::min({here[0].x1 - width, int{above[0].x1}, int{below[0].x1}});
            // With width 1, [0, 10) between [3, 8) above and [0, 10) below has the inner run [3,
            // 8), leaving [0, 3) and [8, 10). The max turns a reversed inner run into an empty
            // one, so the two pieces cannot overlap.
            CombineRuns(y, here[0], TRun{Clamp16(y), Clamp16(x0), Clamp16(std::max(x0, x1))},
                        RGN_DIFF, out);
            continue;
        }
        // The row's pixels whose neighbours within width and height are all in r.
        inner.clear();
        // A run no wider than twice width leaves nothing inside and falls wholly to the frame.
        for (const TRun& run : row(y)) AppendRun(inner, y, run.x0 + width, run.x1 - width);
        for (int k = 1; k <= height; ++k) {
            for (int other : {y - k, y + k}) {
                next.clear();
                CombineRow(y, inner, row(other), RGN_AND, next);
                inner.swap(next);
            }
        }
        CombineRow(y, row(y), inner, RGN_DIFF, out);
    }
    return TRegion(std::move(out));
}

QRegion ToQRegion(const TRegion& r) {
    std::vector<QRect> rects;
    rects.reserve(r.Runs().size());
    for (const TRun& run : r.Runs()) rects.emplace_back(run.x0, run.y, run.x1 - run.x0, 1);
    QRegion region;
    // QRegion::setRects needs sorted, disjoint rectangles, with those of one top equally high and
    // not touching; normal runs, each one row high, meet this.
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}
