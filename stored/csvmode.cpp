#include "csvmode.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "engine.h"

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

// The text of a cell, without its quotes; false for a quoted cell that is
// not well formed.
bool Unquote(std::string_view cell, std::string& text, bool& quoted) {
    quoted = cell.starts_with('"');
    if (!quoted) {
        text = cell;
        return true;
    }
    if (cell.size() < 2 || !cell.ends_with('"')) return false;
    text.clear();
    for (std::size_t i = 1; i + 1 < cell.size(); ++i) {
        if (cell[i] == '"' && cell[++i] != '"') return false;
        text += cell[i];
    }
    return true;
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
        for (bool first = true; in_.Next(piece); first = false) {
            std::string_view bytes = piece.bytes;
            if (first && bytes.starts_with(kByteOrderMark)) {
                out_.Write(kByteOrderMark);
                bytes.remove_prefix(kByteOrderMark.size());
                cellOffset_ = kByteOrderMark.size();
                lineStart_ = cellLineStart_ = kByteOrderMark.size();
            }
            const std::uint64_t offset = in_.Offset() + piece.bytes.size() - bytes.size();
            if (delimiter_ == 0)
                Detect(bytes, offset);
            else
                Pass(bytes, offset);
        }
        if (delimiter_ == 0) Decide();
        if (!missing_) EndField(true);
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

    void Feed(std::string_view bytes, std::uint64_t offset) {
        std::size_t from = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            std::size_t end = 0;
            if (state_ != kQuoted) {
                if (c == delimiter_ || c == '\n') end = 1;
                if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') end = 2;
            }
            if (end == 0) {
                if (c == '\n') NewLine(offset + i + 1);
                Step(c);
                continue;
            }
            Take(bytes.substr(from, i - from));
            EndField(c != delimiter_);
            out_.Write(bytes.substr(i, end));
            if (c != delimiter_) NewLine(offset + i + end);
            i += end - 1;
            from = i + 1;
            if (missing_) return out_.Write(bytes.substr(from));
            StartField(offset + from);
        }
        Take(bytes.substr(from));
        if (diverting_ && cell_.size() > kCellCapacity) Overflow();
    }

    void NewLine(std::uint64_t start) {
        ++line_;
        lineStart_ = start;
    }

    void Step(char c) {
        switch (state_) {
            case kStart: state_ = c == '"' ? kQuoted : kPlain; break;
            case kPlain: break;
            case kQuoted: state_ = c == '"' ? kClosed : kQuoted; break;
            case kClosed: state_ = c == '"' ? kQuoted : kPlain; break;
        }
    }

    void StartField(std::uint64_t offset) {
        state_ = kStart;
        cell_.clear();
        diverting_ = !InHeader() && field_ == target_;
        reached_ = reached_ || diverting_;
        cellOffset_ = offset;
        cellLine_ = line_;
        cellLineStart_ = lineStart_;
    }

    void Take(std::string_view bytes) {
        if (diverting_) {
            cell_ += bytes;
            return;
        }
        out_.Write(bytes);
        if (InHeader() && cell_.size() <= kCellCapacity) cell_ += bytes.substr(0, kCellCapacity);
    }

    void EndField(bool recordEnd) {
        if (diverting_) Rewrite();
        if (InHeader()) Compare();
        if (!recordEnd) {
            ++field_;
            return;
        }
        if (InHeader() && target_ == kNoColumn) missing_ = true;
        ++record_;
        field_ = 0;
    }

    void Compare() {
        std::string text;
        bool quoted;
        if (target_ == kNoColumn && Unquote(cell_, text, quoted) && text == name_) target_ = field_;
    }

    void Overflow() {
        out_.Write(cell_);
        diverting_ = false;
        observer_.Unconverted(cellLine_, std::string_view(cell_).substr(0, kCellCapacity), Reason::rsTooLong);
        cell_.clear();
    }

    void Rewrite() {
        std::string text;
        bool quoted = false;
        const std::string_view value = Unquote(cell_, text, quoted) ? std::string_view(text) : cell_;
        const Decision decision = DecideStoredNumber(value, conversion_);
        if (decision.verdict == Decision::vdLeave) observer_.Unconverted(cellLine_, value, decision.why);
        if (decision.verdict != Decision::vdRewrite) return out_.Write(cell_);
        const std::string written = quoted ? '"' + std::string(decision.text.View()) + '"'
                                           : std::string(decision.text.View());
        out_.Write(written);
        observer_.Rewritten({cellLine_, cellOffset_ - cellLineStart_ + 1, cellOffset_, cell_.size(), value,
                             decision.text.View(), written});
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
    std::uint64_t lineStart_ = 0;  // where line_ begins in the input
    std::uint64_t cellLineStart_ = 0;
};

}  // namespace

Outcome ConvertCsv(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer) {
    return CsvConverter(settings, in, out, observer).Run();
}

}  // namespace convert
