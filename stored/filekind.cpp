#include "filekind.h"

#include <algorithm>
#include <array>

#include "csvsample.h"
#include "engine.h"
#include "ascii/asciicase.h"
#include "linereader.h"

namespace convert {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::array kDelimiters{',', ';', '\t'};
// Most records of a CSV file have as many cells as its first; those of
// prose, whose commas fall anyhow, seldom do.
constexpr std::size_t kCsvFifths = 4;
// Headers that name a telephone's column, in lower case, without accents.
constexpr std::array<std::string_view, 6> kTelephoneHeaders{"tel", "phone", "portable", "mobile", "fax", "gsm"};

// The start as the modes read it: UTF-8 with LF lines, without a UTF-8 mark,
// and the last line left out unless the start is the whole file.
std::string Text(std::string_view start, bool complete) {
    LineReader in(start, start.size() + 1);
    std::string text;
    LinePiece piece;
    while (in.Next(piece))
        if (complete || piece.bytes.ends_with('\n')) text += piece.bytes;
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

bool EndsWith(std::string_view name, std::string_view extension) {
    return name.size() > extension.size() && ascii::SameWithoutCase(name, name.size() - extension.size(), extension);
}

bool IsVcard(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && ascii::SameWithoutCase(text, first, "begin:vcard");
}

// The delimiter on which most records have as many cells as the first,
// which has more than one, and how many of them do, in fifths.
struct Delimiting {
    char delimiter = 0;
    std::size_t fifths = 0;
};

Delimiting FoundDelimiter(std::string_view text, bool complete) {
    Delimiting best;
    for (const char delimiter : kDelimiters) {
        const std::vector<CsvRecord> records = SplitCsvRecords(text, delimiter, complete);
        if (records.size() < 2 || records.front().size() < 2) continue;
        const auto agreeing = static_cast<std::size_t>(std::count_if(
            records.begin(), records.end(), [&](const CsvRecord& record) { return record.size() == records.front().size(); }));
        const std::size_t fifths = agreeing * 5 / records.size();
        if (fifths > best.fifths) best = {delimiter, fifths};
    }
    return best;
}

// A telephone number, of either plan or from abroad: not a postcode, an
// amount or a reference.
bool HoldsNumber(std::string_view cell) {
    const Decision decision = DecideStoredNumber(cell, {TERNAVEL_FORM_NATIONAL, TERNAVEL_PROVINCE});
    switch (decision.verdict) {
        case Decision::vdNoNumber: return false;
        case Decision::vdCurrent:
        case Decision::vdRewrite: return true;
        case Decision::vdLeave: return decision.why == Reason::rsUnrecognised || decision.why == Reason::rsForeign;
    }
    return false;
}

bool NamesTelephone(std::string_view header) {
    for (std::size_t at = 0; at < header.size(); ++at)
        for (const std::string_view name : kTelephoneHeaders)
            if (ascii::SameWithoutCase(header, at, name)) return true;
    // "Téléphone" with its accent.
    return header.find("T\u00e9l") != std::string_view::npos || header.find("t\u00e9l") != std::string_view::npos;
}

void FindColumns(FileKind& kind, std::string_view text, bool complete) {
    const std::vector<CsvRecord> records = SplitCsvRecords(text, kind.delimiter, complete);
    if (records.empty()) return;
    const CsvRecord& first = records.front();
    kind.headed = std::none_of(first.begin(), first.end(), HoldsNumber);
    for (const std::string& cell : first) kind.columns.push_back({kind.headed ? cell : std::string(), 0});
    for (std::size_t r = kind.headed ? 1 : 0; r < records.size(); ++r)
        for (std::size_t c = 0; c < std::min(records[r].size(), kind.columns.size()); ++c)
            kind.columns[c].numbers += HoldsNumber(records[r][c]);
    const auto better = [](const CsvColumn& a, const CsvColumn& b) {
        const bool aNamed = a.numbers > 0 && NamesTelephone(a.header);
        const bool bNamed = b.numbers > 0 && NamesTelephone(b.header);
        return aNamed != bNamed ? bNamed : a.numbers < b.numbers;
    };
    // The first of the best.
    const auto best = std::max_element(kind.columns.rbegin(), kind.columns.rend(), better);
    kind.column = static_cast<std::size_t>(kind.columns.rend() - best) - 1;
}

}  // namespace

FileKind DetectFileKind(std::string_view name, std::string_view start, bool complete) {
    const std::string text = Text(start, complete);
    FileKind kind;
    // An address book holds no columns to look for.
    if (IsVcard(text)) {
        kind.mode = InputMode::imVcard;
        return kind;
    }
    const Delimiting found = FoundDelimiter(text, complete);
    kind.delimiter = found.delimiter != 0 ? found.delimiter : EndsWith(name, ".tsv") ? '\t' : ',';
    FindColumns(kind, text, complete);
    const bool csvByContent = found.fifths >= kCsvFifths && !EndsWith(name, ".txt");
    if (EndsWith(name, ".vcf") || EndsWith(name, ".vcard"))
        kind.mode = InputMode::imVcard;
    else if (EndsWith(name, ".csv") || EndsWith(name, ".tsv") || csvByContent)
        kind.mode = InputMode::imCsv;
    return kind;
}

std::string ColumnSetting(const FileKind& kind, std::size_t index) {
    const std::string& header = kind.columns.at(index).header;
    const bool earlier = std::any_of(kind.columns.begin(), kind.columns.begin() + static_cast<std::ptrdiff_t>(index),
                                     [&](const CsvColumn& column) { return column.header == header; });
    return kind.headed && !earlier ? header : std::to_string(index + 1);
}

}  // namespace convert
