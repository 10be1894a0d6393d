#include "csvmode.h"

#include <memory>
#include <optional>

#include "blockpool.h"
#include "csvcells.h"

namespace convert {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A first record longer than this is no header: its delimiters are counted
// on this much of it.
constexpr std::size_t kHeadCapacity = 64 * 1024;

// Counts the delimiters of the first record outside quotes, across its
// lines: ';' when it has more of them than ','.
class DelimiterCount {
public:
    // True once the record has ended.
    bool Count(std::string_view bytes) {
        for (char c : bytes) {
            if (c == '"') quoted_ = !quoted_;
            if (quoted_) continue;
            if (c == '\n') return true;
            commas_ += c == ',';
            semicolons_ += c == ';';
        }
        return false;
    }
    char Delimiter() const { return semicolons_ > commas_ ? ';' : ','; }

private:
    bool quoted_ = false;
    std::size_t commas_ = 0;
    std::size_t semicolons_ = 0;
};

// A block of whole lines read alone, as if a record began it: right unless
// a quoted cell runs on into it, which the writer sees.
class CsvJob : public BlockJob {
public:
    CsvJob(const CsvCells& cells, std::string block, std::uint64_t firstLine, std::uint64_t offset)
        : BlockJob(std::move(block), firstLine, offset), cells_(cells.ForBlock(firstLine, offset)) {}
    void Convert(Output& out, Observer& observer) override { cells_.Feed(Input(), Offset(), out, observer); }
    const CsvCells& Cells() const { return cells_; }

private:
    CsvCells cells_;
};

class CsvConverter {
public:
    CsvConverter(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer, unsigned workers)
        : cells_({*settings.form, settings.origin}, settings.column, settings.delimiter), in_(in), out_(out),
          observer_(observer) {
        if (workers > 1) pool_.emplace(workers, observer);
        if (pool_ && !pool_->Working()) pool_.reset();
    }

    Outcome Run() {
        LinePiece piece;
        for (std::uint64_t next = 1; in_.NextLines(piece); next = in_.Line() + 1) {
            std::string_view bytes = piece.bytes;
            if (next == 1 && bytes.starts_with(kByteOrderMark)) {
                out_.Write(kByteOrderMark);
                bytes.remove_prefix(kByteOrderMark.size());
                cells_.SkipMark(kByteOrderMark.size());
            }
            const std::uint64_t offset = in_.Offset() + piece.bytes.size() - bytes.size();
            if (cells_.Delimiter() == 0)
                Detect(bytes, offset);
            else if (pool_ && piece.first && piece.last && cells_.PastHeader() && !cells_.Missing())
                Submit(bytes, next, offset);
            else
                Pass(bytes, offset);
        }
        if (cells_.Delimiter() == 0) Decide();
        Drain();
        if (!cells_.Missing()) cells_.EndInput(out_, observer_);
        if (cells_.Missing()) return Outcome::ocNoSuchColumn;
        return cells_.Reached() ? Outcome::ocConverted : Outcome::ocColumnPastEnd;
    }

private:
    // The first record is held until its end, or until it is too long to
    // be a header, so that its delimiters are counted across its lines.
    void Detect(std::string_view bytes, std::uint64_t offset) {
        if (head_.empty()) headOffset_ = offset;
        head_ += bytes;
        if (count_.Count(bytes) || head_.size() >= kHeadCapacity) Decide();
    }

    void Decide() {
        cells_.SetDelimiter(count_.Delimiter());
        Pass(head_, headOffset_);
        head_ = std::string();
    }

    void Pass(std::string_view bytes, std::uint64_t offset) {
        Drain();
        if (cells_.Missing())
            out_.Write(bytes);
        else
            cells_.Feed(bytes, offset, out_, observer_);
    }

    void Submit(std::string_view bytes, std::uint64_t line, std::uint64_t offset) {
        if (pool_->Full()) Take();
        pool_->Submit(std::make_unique<CsvJob>(cells_, pool_->Copy(bytes), line, offset));
    }

    void Drain() {
        while (pool_ && !pool_->Empty()) Take();
    }

    // A block read alone is right where the cells before left a record's
    // start; elsewhere it is read again, on from where they left.
    void Take() {
        std::unique_ptr<BlockJob> block = pool_->TakeOldest();
        const auto& job = static_cast<const CsvJob&>(*block);
        if (cells_.AtRecordStart(job.FirstLine())) {
            job.Deliver(out_, observer_);
            cells_.Continue(job.Cells());
        } else {
            cells_.Feed(job.Input(), job.Offset(), out_, observer_);
        }
        pool_->Recycle(std::move(block));
    }

    CsvCells cells_;
    LineReader& in_;
    Output& out_;
    Observer& observer_;
    std::optional<BlockPool> pool_;
    DelimiterCount count_;
    std::string head_;
    std::uint64_t headOffset_ = 0;
};

}  // namespace

Outcome ConvertCsv(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer, unsigned workers) {
    return CsvConverter(settings, in, out, observer, workers).Run();
}

}  // namespace convert
