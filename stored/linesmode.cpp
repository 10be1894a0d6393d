/*
 * Converts an input block by block, a block being the whole lines that the reader's buffer held at
 * once. With a working pool, each block is copied into a job, and the results are written here
 * from the oldest on, so that the output keeps the input's order; otherwise ConvertBlock() works
 * straight on the reader's buffer. A line that outgrows the buffer is converted on the calling
 * thread, after the pool has been emptied.
 */
#include "linesmode.h"

#include <memory>
#include <optional>

#include "blockpool.h"
#include "engine.h"
#include "lineconversion.h"

namespace convert {
namespace {

// The pieces of a line too long for the buffer, from its first, as the
// window shows it.
void ShowLongLine(const LinePiece& first, std::uint8_t origin, LineReader& in, Output& out, Observer& observer) {
    TypedLine line;
    line.Take(first.bytes, origin);
    // Comes before the next NextLines(), which may overwrite the buffer that first.bytes points
    // into.
    line.Keep();
    // Once a line has begun, NextLines() gives its next piece alone, so the loop stops at this
    // line's own end, or where reading fails.
    for (LinePiece piece = first; !piece.last && in.NextLines(piece);)
        line.Count(piece.last ? WithoutLineEnd(piece.bytes) : piece.bytes);
    if (WriteDisplayLine(line, in.Line(), out, observer)) observer.Converted(1);
}

// Such a line with a form: no number, so written piece by piece as it came.
void CopyLongLine(const LinePiece& first, std::uint8_t origin, LineReader& in, Output& out, Observer& observer) {
    TypedLine line;
    line.Take(first.bytes, origin);
    line.Keep();
    StoredShape shape;
    for (LinePiece piece = first;;) {
        const std::string_view bytes = piece.last ? WithoutLineEnd(piece.bytes) : piece.bytes;
        // Written before the verdict, which needs the whole line: the verdict changes only what
        // the observer is told.
        out.Write(bytes);
        shape.Add(bytes);
        if (piece.last || !in.NextLines(piece)) break;
    }
    out.Put('\n');
    const Decision decision = DecideByShape(shape);
    if (decision.verdict == Decision::vdLeave) observer.Unconverted(in.Line(), line.Raw(), decision.why);
}

void ConvertLongLine(const LinePiece& first, const ModeSettings& settings, LineReader& in, Output& out,
                     Observer& observer) {
    if (settings.form)
        CopyLongLine(first, settings.origin, in, out, observer);
    else
        ShowLongLine(first, settings.origin, in, out, observer);
}

// Lines carry nothing from one block to the next: each is converted alone.
class LinesJob : public BlockJob {
public:
    LinesJob(const ModeSettings& settings, std::string block, std::uint64_t firstLine)
        : BlockJob(std::move(block), firstLine, 0), settings_(settings) {}
    void Convert(Output& out, Observer& observer) override {
        ConvertBlock(Input(), FirstLine(), settings_, out, observer);
    }

private:
    // Not copied, so the settings must outlive the jobs in the pool.
    const ModeSettings& settings_;
};

void WriteOldest(BlockPool& pool, Output& out, Observer& observer) {
    std::unique_ptr<BlockJob> job = pool.TakeOldest();
    job->Deliver(out, observer);
    pool.Recycle(std::move(job));
}

void Drain(BlockPool& pool, Output& out, Observer& observer) {
    while (!pool.Empty()) WriteOldest(pool, out, observer);
}

}  // namespace

Outcome ConvertLines(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer,
                     unsigned workers) {
    std::optional<BlockPool> pool;
    if (workers > 1) pool.emplace(workers, observer);
    // Without a working pool, the blocks are converted on this thread.
    if (pool && !pool->Working()) pool.reset();
    LinePiece piece;
    // Taken before the read, as Line() afterwards is the block's last line: with 10 lines read, a
    // block of 5 starts at 11 and leaves Line() at 15.
    for (std::uint64_t next = in.Line() + 1; in.NextLines(piece); next = in.Line() + 1) {
        if (!piece.last) {
            if (pool) Drain(*pool, out, observer);
            ConvertLongLine(piece, settings, in, out, observer);
        } else if (pool) {
            if (pool->Full()) WriteOldest(*pool, out, observer);
            // Copied, for the next NextLines() reuses the buffer while a worker may still need the
            // block.
            pool->Submit(std::make_unique<LinesJob>(settings, pool->Copy(piece.bytes), next));
        } else {
            ConvertBlock(piece.bytes, next, settings, out, observer);
        }
    }
    if (pool) Drain(*pool, out, observer);
    return Outcome::ocConverted;
}

}  // namespace convert
