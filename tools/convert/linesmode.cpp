/*
 * Converts an input of one number a line, on the calling thread or through a pool of workers. The
 * reader hands over blocks of whole lines, which go to the pool or straight to ConvertBlock, while
 * a line too long for the buffer is gathered from its pieces. The pool is drained before such a
 * line and at the end, so that the output keeps the input's order.
 */
#include "linesmode.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "blockpool.h"
#include "lineconversion.h"

namespace convert {
namespace {

constexpr unsigned kMostWorkers = 4;

// The pieces of a line too long for the buffer, from its first.
void ConvertLongLine(const LinePiece& first, const ModeSettings& settings, LineReader& in, Output& out,
                     Observer& observer) {
    TypedLine line;
    line.Take(first.bytes);
    line.Keep();
    for (LinePiece piece = first; !piece.last && in.NextLines(piece);)
        line.Count(piece.last ? WithoutLineEnd(piece.bytes) : piece.bytes);
    WriteLine(line, in.Line(), settings, out, observer);
}

}  // namespace

// hardware_concurrency() may return 0 when the count is unknown; the clamp makes that 1, which
// means no pool.
unsigned LineWorkers() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers); }

Outcome ConvertLines(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer,
                     unsigned workers) {
    std::optional<BlockPool> pool;
    if (workers > 1) pool.emplace(settings, workers);
    if (pool && !pool->Working()) pool.reset();
    LinePiece piece;
    for (std::uint64_t next = in.Line() + 1; in.NextLines(piece); next = in.Line() + 1) {
        if (!piece.last) {
            if (pool) pool->Drain(out, observer);
            ConvertLongLine(piece, settings, in, out, observer);
        } else if (pool) {
            pool->Submit(piece.bytes, next, out, observer);
        } else {
            ConvertBlock(piece.bytes, next, settings, out, observer);
        }
    }
    if (pool) pool->Drain(out, observer);
    return in.Error() != 0 ? Outcome::ocUnreadable : Outcome::ocConverted;
}

}  // namespace convert
