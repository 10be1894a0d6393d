/*
 * Copies CSV through while holding back the cells of one column, so that each can be judged and
 * written anew. Run reads pieces of lines, and Feed splits them into cells with a quote-aware
 * state machine that carries on from piece to piece. A cell goes through StartField, Take and
 * EndField in that order; diverting_ decides whether Take holds the bytes in cell_ or writes them
 * at once. With a column given by name, the first record is searched for target_, and if no cell
 * matches, the rest is copied unchanged.
 */
#include "csvmode.h"

#include <algorithm>
#include <limits>

#include "decision.h"

namespace convert {
namespace {

// A cell of the column is held whole to be rewritten; a longer one is no
// telephone number and is copied as it is.
constexpr std::size_t kCellCapacity = 256;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kNoColumn = std::numeric_limits<std::size_t>::max();

// The delimiter of the first line: ';' when it has more of them outside
// quotes than ','.
char DetectDelimiter(std::string_view firstLine) {
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    for (char c : firstLine) {
        // A doubled quote flips this twice and so changes nothing. In a;b;"c,d" the comma is not
        // counted: 2 to 0 gives ';', and a tie gives ','.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') break;
        commas += c == ',';
        semicolons += c == ';';
    }
    return semicolons > commas ? ';' : ',';
}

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
        // The step to the next character stays inside the cell, as i + 1 is below its size. "a""b"
        // gives a"b, while "a"b" is refused.
        if (cell[i] == '"' && cell[++i] != '"') return false;
        text += cell[i];
    }
    return true;
}

std::size_t ColumnNumber(const std::string& column) {
    // "3" means index 2; the test for empty matters because all_of holds for an empty string.
    const bool number = !column.empty() && std::all_of(column.begin(), column.end(),
                                                        [](char c) { return c >= '0' && c <= '9'; });
    return number ? std::stoul(column) - 1 : kNoColumn;
}

class CsvConverter {
public:
    CsvConverter(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer)
        : conversion_{*settings.form, settings.origin}, name_(settings.column),
          target_(ColumnNumber(settings.column)), byName_(target_ == kNoColumn),
          delimiter_(settings.delimiter), in_(in), out_(out), observer_(observer) {}

    Outcome Run() {
        LinePiece piece;
        bool first = true;
        StartField(0);
        while (in_.Next(piece)) {
            std::string_view bytes = piece.bytes;
            if (first) {
                if (bytes.starts_with(kByteOrderMark)) {
                    out_.Write(kByteOrderMark);
                    bytes.remove_prefix(kByteOrderMark.size());
                    // StartField(0) ran before the mark was seen, so the first cell's offset is
                    // put right here.
                    cellOffset_ = kByteOrderMark.size();
                }
                if (delimiter_ == 0) delimiter_ = DetectDelimiter(bytes);
                first = false;
            }
            if (missing_)
                out_.Write(bytes);
            else
                Feed(bytes, in_.Offset() + piece.bytes.size() - bytes.size());
        }
        // Ends a last cell without a line end. After a final '\n' the cell is empty, holds no
        // digit and adds nothing.
        if (!missing_) EndField(true);
        if (in_.Error() != 0) return Outcome::ocUnreadable;
        return missing_ ? Outcome::ocNoSuchColumn : Outcome::ocConverted;
    }

private:
    enum State : std::uint8_t { kStart, kPlain, kQuoted, kClosed };

    bool InHeader() const { return byName_ && record_ == 0; }

    void Feed(std::string_view bytes, std::uint64_t offset) {
        std::size_t from = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            std::size_t end = 0;
            if (state_ != kQuoted) {
                if (c == delimiter_ || c == '\n') end = 1;
                // LineReader holds back a final '\r' when it cuts a long line, so looking ahead
                // within the piece is enough.
                if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') end = 2;
            }
            if (end == 0) {
                Step(c);
                continue;
            }
            Take(bytes.substr(from, i - from));
            EndField(c != delimiter_);
            out_.Write(bytes.substr(i, end));
            i += end - 1;
            from = i + 1;
            if (missing_) return out_.Write(bytes.substr(from));
            StartField(offset + from);
        }
        Take(bytes.substr(from));
        // Checked only where a piece ends, so cell_ can grow past the capacity by one piece at
        // most.
        if (diverting_ && cell_.size() > kCellCapacity) Overflow();
    }

    void Step(char c) {
        switch (state_) {
            case kStart: state_ = c == '"' ? kQuoted : kPlain; break;
            case kPlain: break;
            case kQuoted: state_ = c == '"' ? kClosed : kQuoted; break;
            // A second quote shows the first was half of a doubled one, so the quoted part goes
            // on.
            case kClosed: state_ = c == '"' ? kQuoted : kPlain; break;
        }
    }

    void StartField(std::uint64_t offset) {
        state_ = kStart;
        cell_.clear();
        diverting_ = !InHeader() && field_ == target_;
        cellOffset_ = offset;
        cellLine_ = in_.Line() + (atLineStart_ ? 1 : 0);
    }

    void Take(std::string_view bytes) {
        if (diverting_) {
            cell_ += bytes;
            return;
        }
        out_.Write(bytes);
        // Header cells are written and also kept for Compare; at most 256 bytes are added to at
        // most 256, so a long name stays bounded.
        if (InHeader() && cell_.size() <= kCellCapacity) cell_ += bytes.substr(0, kCellCapacity);
    }

    void EndField(bool recordEnd) {
        if (diverting_) Rewrite();
        if (InHeader()) Compare();
        atLineStart_ = recordEnd;
        if (!recordEnd) {
            ++field_;
            return;
        }
        // Must come before ++record_, after which InHeader() is false.
        if (InHeader() && target_ == kNoColumn) missing_ = true;
        ++record_;
        field_ = 0;
    }

    void Compare() {
        std::string text;
        bool quoted;
        // The first matching header wins, as target_ is then set.
        if (target_ == kNoColumn && Unquote(cell_, text, quoted) && text == name_) target_ = field_;
    }

    void Overflow() {
        out_.Write(cell_);
        // From here Take copies the rest of the cell and EndField does not rewrite it.
        diverting_ = false;
        observer_.Unconverted(cellLine_, std::string_view(cell_).substr(0, kCellCapacity), Reason::rsTooLong);
        cell_.clear();
    }

    void Rewrite() {
        std::string text;
        bool quoted = false;
        // A badly quoted cell is judged with its quotes, which are no number characters, so it
        // stays as it is.
        const std::string_view value = Unquote(cell_, text, quoted) ? std::string_view(text) : cell_;
        const Decision decision = DecideStoredNumber(value, conversion_);
        if (decision.verdict == Decision::vdLeave) observer_.Unconverted(cellLine_, value, decision.why);
        if (decision.verdict != Decision::vdRewrite) return out_.Write(cell_);
        const std::string written = quoted ? '"' + std::string(decision.text.View()) + '"'
                                           : std::string(decision.text.View());
        out_.Write(written);
        observer_.Rewritten({cellLine_, cellOffset_, cell_.size(), value, decision.text.View(), written});
    }

    const Conversion conversion_;
    const std::string name_;
    std::size_t target_;
    // Initialised from target_, so declared after it; it keeps its value when Compare sets
    // target_.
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
    bool atLineStart_ = true;
    std::uint64_t cellOffset_ = 0;
    std::uint64_t cellLine_ = 0;
};

}  // namespace

Outcome ConvertCsv(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer) {
    return CsvConverter(settings, in, out, observer).Run();
}

}  // namespace convert
