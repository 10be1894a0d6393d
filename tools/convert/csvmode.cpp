#include "csvmode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include "decision.h"
#include "eitherbyte.h"

namespace convert {
namespace {

// A cell of the column is held whole to be rewritten; a longer one is no
// telephone number and is copied as it is.
constexpr std::size_t kCellCapacity = 256;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kNoColumn = std::numeric_limits<std::size_t>::max();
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

// The text of a cell, without its quotes, which a quoted one's is kept in
// text for; nothing for a quoted cell that is not well formed.
std::optional<std::string_view> Unquoted(std::string_view cell, std::string& text, bool& quoted) {
    quoted = cell.starts_with('"');
    if (!quoted) return cell;
    if (cell.size() < 2 || !cell.ends_with('"')) return std::nullopt;
    text.clear();
    for (std::size_t i = 1; i + 1 < cell.size(); ++i) {
        if (cell[i] == '"' && cell[++i] != '"') return std::nullopt;
        text += cell[i];
    }
    return text;
}

// The index of a column named by its number; none for 0 or a number past
// any the machine can count. Nothing for a column named by its header.
std::optional<std::size_t> ColumnIndex(const std::string& column) {
    if (column.empty() || !std::all_of(column.begin(), column.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::size_t number = 0;
    const std::from_chars_result read = std::from_chars(column.data(), column.data() + column.size(), number);
    return read.ec == std::errc() && number > 0 ? number - 1 : kNoColumn;
}

class CsvConverter {
public:
    CsvConverter(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer)
        : conversion_{*settings.form, settings.origin}, name_(settings.column),
          target_(ColumnIndex(settings.column).value_or(kNoColumn)), byName_(!ColumnIndex(settings.column)),
          delimiter_(settings.delimiter), in_(in), out_(out), observer_(observer) {}

    Outcome Run() {
        LinePiece piece;
        StartField(0);
        for (bool first = true; in_.NextLines(piece); first = false) {
            std::string_view bytes = piece.bytes;
            if (first && bytes.starts_with(kByteOrderMark)) {
                out_.Write(kByteOrderMark);
                bytes.remove_prefix(kByteOrderMark.size());
                cellOffset_ = kByteOrderMark.size();
            }
            const std::uint64_t offset = in_.Offset() + piece.bytes.size() - bytes.size();
            if (delimiter_ == 0)
                Detect(bytes, offset);
            else
                Pass(bytes, offset);
        }
        if (delimiter_ == 0) Decide();
        if (!missing_) EndInput();
        if (missing_) return Outcome::ocNoSuchColumn;
        return byName_ || reached_ ? Outcome::ocConverted : Outcome::ocColumnPastEnd;
    }

private:
    enum State : std::uint8_t { kStart, kPlain, kQuoted, kClosed };

    bool InHeader() const { return byName_ && record_ == 0; }

    // The first record is held until its end, or until it is too long to
    // be a header, so that its delimiters are counted across its lines.
    void Detect(std::string_view bytes, std::uint64_t offset) {
        if (head_.empty()) headOffset_ = offset;
        head_ += bytes;
        if (count_.Count(bytes) || head_.size() >= kHeadCapacity) Decide();
    }

    void Decide() {
        delimiter_ = count_.Delimiter();
        Pass(head_, headOffset_);
        head_ = std::string();
    }

    void Pass(std::string_view bytes, std::uint64_t offset) {
        if (missing_)
            out_.Write(bytes);
        else
            Feed(bytes, offset);
    }

    // The bytes outside the column's cells are copied in runs, up to the
    // next cell written anew or the piece's end.
    void Feed(std::string_view bytes, std::uint64_t offset) {
        piece_ = bytes;
        pieceOffset_ = offset;
        copied_ = 0;
        cellStart_ = 0;
        for (std::size_t at = 0; at < bytes.size();) {
            at = Advance(at);
            if (missing_) return out_.Write(bytes.substr(copied_));
        }
        EndPiece();
    }

    // Reads from at, by the state of the field; returns where it stopped.
    std::size_t Advance(std::size_t at) {
        if (state_ == kQuoted) {
            const std::size_t stop = std::min(FindEither(piece_, at, '"', '\n'), piece_.size());
            if (stop == piece_.size()) return stop;
            if (piece_[stop] == '\n') ++line_;
            else state_ = kClosed;
            return stop + 1;
        }
        if (state_ != kPlain) {
            // A quote opens the field's quotes or, after them, doubles one.
            state_ = piece_[at] == '"' ? kQuoted : kPlain;
            return state_ == kQuoted ? at + 1 : at;
        }
        const std::size_t end = FindEither(piece_, at, delimiter_, '\n');
        if (end == std::string_view::npos) return piece_.size();
        const bool recordEnd = piece_[end] != delimiter_;
        const bool crlf = recordEnd && end > at && piece_[end - 1] == '\r';
        EndField(end - crlf, recordEnd);
        line_ += recordEnd;
        if (!missing_) StartField(end + 1);
        return end + 1;
    }

    // The last field: what the last piece left of it is held in cell_.
    void EndInput() {
        piece_ = {};
        copied_ = 0;
        cellStart_ = 0;
        EndField(0, true);
    }

    void StartField(std::size_t at) {
        state_ = kStart;
        cell_.clear();
        diverting_ = !InHeader() && field_ == target_;
        reached_ = reached_ || diverting_;
        cellStart_ = at;
        cellOffset_ = pieceOffset_ + at;
        cellLine_ = line_;
    }

    // A cell that the piece's end cuts is kept until it ends.
    void EndPiece() {
        if (diverting_) {
            out_.Write(piece_.substr(copied_, cellStart_ - copied_));
            cell_ += piece_.substr(cellStart_);
            if (cell_.size() > kCellCapacity) Overflow();
            return;
        }
        if (InHeader()) Keep(piece_.substr(cellStart_));
        out_.Write(piece_.substr(copied_));
    }

    // A header longer than a cell is kept only to be known too long.
    void Keep(std::string_view bytes) {
        const std::size_t room = kCellCapacity + 1 - std::min(cell_.size(), kCellCapacity + 1);
        cell_ += bytes.substr(0, room);
    }

    // The whole cell that ends at end, kept across pieces when it began in
    // an earlier one.
    std::string_view Cell(std::size_t end) {
        const std::string_view here = piece_.substr(cellStart_, end - cellStart_);
        if (cell_.empty()) return here;
        if (diverting_) cell_ += here;
        else Keep(here);
        return cell_;
    }

    void EndField(std::size_t end, bool recordEnd) {
        if (diverting_ || InHeader()) {
            const std::string_view cell = Cell(end);
            if (diverting_) Rewrite(cell, end);
            else Compare(cell);
        }
        if (!recordEnd) {
            ++field_;
            return;
        }
        if (InHeader() && target_ == kNoColumn) missing_ = true;
        ++record_;
        field_ = 0;
    }

    void Compare(std::string_view cell) {
        std::string text;
        bool quoted;
        if (target_ != kNoColumn || cell.size() > kCellCapacity) return;
        if (const std::optional<std::string_view> header = Unquoted(cell, text, quoted); header == name_)
            target_ = field_;
    }

    void Overflow() {
        out_.Write(cell_);
        // From here Take copies the rest of the cell and EndField does not rewrite it.
        diverting_ = false;
        observer_.Unconverted(cellLine_, std::string_view(cell_).substr(0, kCellCapacity), Reason::rsTooLong);
        cell_.clear();
    }

    void Rewrite(std::string_view cell, std::size_t end) {
        std::string text;
        bool quoted = false;
        const std::string_view value = Unquoted(cell, text, quoted).value_or(cell);
        const Decision decision = DecideStoredNumber(value, conversion_);
        if (decision.verdict == Decision::vdLeave) observer_.Unconverted(cellLine_, value, decision.why);
        if (decision.verdict != Decision::vdRewrite) {
            // A cell begun in an earlier piece is no longer there to be copied.
            if (!cell_.empty()) {
                out_.Write(cell_);
                copied_ = end;
            }
            return;
        }
        out_.Write(piece_.substr(copied_, cellStart_ - copied_));
        copied_ = end;
        const std::string_view after = decision.text.View();
        std::array<char, renumber::kNumberTextCapacity + 2> quotedText;
        std::string_view written = after;
        if (quoted) {
            quotedText[0] = '"';
            std::copy(after.begin(), after.end(), quotedText.begin() + 1);
            quotedText[after.size() + 1] = '"';
            written = {quotedText.data(), after.size() + 2};
        }
        out_.Write(written);
        observer_.Rewritten({cellLine_, cellOffset_, cell.size(), value, after, written});
    }

    const Conversion conversion_;
    const std::string name_;
    std::size_t target_;
    const bool byName_;
    char delimiter_;
    LineReader& in_;
    Output& out_;
    Observer& observer_;
    State state_ = kStart;
    std::size_t field_ = 0;
    std::uint64_t record_ = 0;
    std::string cell_;
    bool diverting_ = false;
    bool missing_ = false;
    bool reached_ = false;
    DelimiterCount count_;
    std::string head_;
    std::uint64_t headOffset_ = 0;
    std::uint64_t line_ = 1;
    std::uint64_t cellOffset_ = 0;
    std::uint64_t cellLine_ = 0;
    // The piece being read, where it lies in the input, how much of it was
    // written out, and where its current cell began.
    std::string_view piece_;
    std::uint64_t pieceOffset_ = 0;
    std::size_t copied_ = 0;
    std::size_t cellStart_ = 0;
};

}  // namespace

Outcome ConvertCsv(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer) {
    return CsvConverter(settings, in, out, observer).Run();
}

}  // namespace convert
