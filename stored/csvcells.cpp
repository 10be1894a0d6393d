#include "csvcells.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "eitherbyte.h"
#include "textencoding.h"

namespace convert {
namespace {

// A cell of the column is held whole to be rewritten; a longer one is no
// telephone number and is copied as it is.
constexpr std::size_t kCellCapacity = 256;
constexpr std::size_t kNoColumn = CsvCells::kNoColumn;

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

}  // namespace

CsvCells::CsvCells(const Conversion& conversion, const std::string& column, char delimiter)
    : conversion_(conversion), name_(column), target_(ColumnIndex(column).value_or(kNoColumn)),
      byName_(!ColumnIndex(column)), delimiter_(delimiter) {
    StartField(0);
}

bool CsvCells::AtRecordStart(std::uint64_t line) const {
    return state_ == kStart && field_ == 0 && cell_.empty() && !missing_ && !InHeader() && line_ == line;
}

CsvCells CsvCells::ForBlock(std::uint64_t line, std::uint64_t offset) const {
    CsvCells block(*this);
    block.field_ = 0;
    block.reached_ = false;
    block.line_ = line;
    block.lineStart_ = offset;
    block.pieceOffset_ = offset;
    block.StartField(0);
    return block;
}

void CsvCells::Continue(const CsvCells& block) {
    const bool reached = reached_;
    *this = block;
    reached_ = reached_ || reached;
}

// The bytes outside the column's cells are copied in runs, up to the
// next cell written anew or the piece's end.
void CsvCells::Feed(std::string_view bytes, std::uint64_t offset, Output& out, Observer& observer) {
    out_ = &out;
    observer_ = &observer;
    piece_ = bytes;
    pieceOffset_ = offset;
    copied_ = 0;
    cellStart_ = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        at = Advance(at);
        if (missing_) return out_->Write(bytes.substr(copied_));
    }
    EndPiece();
}

// Reads from at, by the state of the field; returns where it stopped.
std::size_t CsvCells::Advance(std::size_t at) {
    if (state_ == kQuoted) {
        const std::size_t stop = std::min(FindEither(piece_, at, '"', '\n'), piece_.size());
        if (stop == piece_.size()) return stop;
        if (piece_[stop] == '\n') NewLine(stop + 1);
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
    if (recordEnd) NewLine(end + 1);
    if (!missing_) StartField(end + 1);
    return end + 1;
}

void CsvCells::EndInput(Output& out, Observer& observer) {
    out_ = &out;
    observer_ = &observer;
    piece_ = {};
    copied_ = 0;
    cellStart_ = 0;
    EndField(0, true);
}

void CsvCells::StartField(std::size_t at) {
    state_ = kStart;
    cell_.clear();
    diverting_ = !InHeader() && field_ == target_;
    reached_ = reached_ || diverting_;
    cellStart_ = at;
    cellOffset_ = pieceOffset_ + at;
    cellLine_ = line_;
    cellLineStart_ = lineStart_;
}

void CsvCells::NewLine(std::size_t at) {
    ++line_;
    lineStart_ = pieceOffset_ + at;
}

// A cell that the piece's end cuts is kept until it ends.
void CsvCells::EndPiece() {
    if (diverting_) {
        out_->Write(piece_.substr(copied_, cellStart_ - copied_));
        cell_ += piece_.substr(cellStart_);
        if (cell_.size() > kCellCapacity) Overflow();
        return;
    }
    if (InHeader()) Keep(piece_.substr(cellStart_));
    out_->Write(piece_.substr(copied_));
}

// A header longer than a cell is kept only to be known too long.
void CsvCells::Keep(std::string_view bytes) {
    const std::size_t room = kCellCapacity + 1 - std::min(cell_.size(), kCellCapacity + 1);
    cell_ += bytes.substr(0, room);
}

// The whole cell that ends at end, kept across pieces when it began in
// an earlier one.
std::string_view CsvCells::Cell(std::size_t end) {
    const std::string_view here = piece_.substr(cellStart_, end - cellStart_);
    if (cell_.empty()) return here;
    if (diverting_) cell_ += here;
    else Keep(here);
    return cell_;
}

void CsvCells::EndField(std::size_t end, bool recordEnd) {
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

void CsvCells::Compare(std::string_view cell) {
    std::string text;
    bool quoted;
    if (target_ != kNoColumn || cell.size() > kCellCapacity) return;
    if (const std::optional<std::string_view> header = Unquoted(cell, text, quoted); header == name_)
        target_ = field_;
}

void CsvCells::Overflow() {
    out_->Write(cell_);
    diverting_ = false;
    TooLong(cell_);
    cell_.clear();
}

// Named by its beginning as it stands, wherever the pieces cut it, when a
// digit there says it may have been meant for a number.
void CsvCells::TooLong(std::string_view cell) {
    std::string_view shown = cell.substr(0, kCellCapacity);
    shown.remove_suffix(CutUtf8Tail(shown));
    if (std::any_of(shown.begin(), shown.end(), [](char c) { return c >= '0' && c <= '9'; }))
        observer_->Unconverted(cellLine_, shown, Reason::rsTooLong);
}

void CsvCells::Rewrite(std::string_view cell, std::size_t end) {
    std::string text;
    bool quoted = false;
    const std::string_view value = Unquoted(cell, text, quoted).value_or(cell);
    const Decision decision = DecideStoredNumber(value, conversion_);
    if (cell.size() > kCellCapacity) TooLong(cell);
    else if (decision.verdict == Decision::vdLeave) observer_->Unconverted(cellLine_, value, decision.why);
    if (decision.verdict != Decision::vdRewrite) {
        // A cell begun in an earlier piece is no longer there to be copied.
        if (!cell_.empty()) {
            out_->Write(cell_);
            copied_ = end;
        }
        return;
    }
    out_->Write(piece_.substr(copied_, cellStart_ - copied_));
    copied_ = end;
    const std::string_view after = decision.text.View();
    std::array<char, TERNAVEL_TEXT_CAPACITY + 2> quotedText;
    std::string_view written = after;
    if (quoted) {
        quotedText[0] = '"';
        std::copy(after.begin(), after.end(), quotedText.begin() + 1);
        quotedText[after.size() + 1] = '"';
        written = {quotedText.data(), after.size() + 2};
    }
    out_->Write(written);
    observer_->Rewritten({cellLine_, cellOffset_ - cellLineStart_ + 1, cellOffset_, cell.size(), value, after, written});
}

}  // namespace convert
