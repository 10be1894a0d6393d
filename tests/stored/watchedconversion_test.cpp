// What a watching observer learns of a conversion: where each number begins
// (line and byte of the line, from 1) in every mode, however the input comes
// in pieces; how much was read of how much; and that a conversion it stops
// ends between lines, with what came before converted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stored/linereader.h"
#include "stored/convertstream.h"
#include "stored/output.h"
#include "namedrow.h"
#include "conversionrun.h"

namespace {

using convert::InputMode;
using convert::Outcome;

// Runs conversions under an observer that notes the places and progress figures it is given, then
// compares those notes with what is expected. The table's inputs go through two buffer sizes and
// must give the same places from both. The later tests use generated lines: one checks the
// progress figures, the other cancels part way and compares the output with that of an
// uninterrupted run. Notes only accumulate, so each conversion needs a new watcher.
struct Place {
    std::uint64_t line;
    std::uint64_t column;
    bool operator==(const Place&) const = default;
};

// GoogleTest finds this through the argument's namespace; a failure then shows {3, 15} as 3:15.
void PrintTo(const Place& place, std::ostream* out) { *out << place.line << ':' << place.column; }

class Watcher : public convert::Observer {
public:
    void Rewritten(const convert::Rewrite& rewrite) override { places.push_back({rewrite.line, rewrite.column}); }
    void Unconverted(std::uint64_t, std::string_view, convert::Reason) override {}
    void Cut(std::uint64_t, std::uint64_t) override {}
    void Progress(std::uint64_t read, std::uint64_t total) override { reads.push_back({read, total}); }
    // Counts progress reports, not bytes: with stopAfter at 7 this turns true once the seventh is
    // noted, and stays true since reads never shrinks.
    bool Cancelled() const override { return reads.size() >= stopAfter; }

    std::vector<Place> places;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reads;
    std::size_t stopAfter = SIZE_MAX;
};

struct PlaceRow {
    const char* name;
    InputMode mode;
    std::string column;
    std::string input;
    std::vector<Place> places;
};

void PrintTo(const PlaceRow& row, std::ostream* out) { *out << row.name; }

class NumberPlace : public testing::TestWithParam<PlaceRow> {};

TEST_P(NumberPlace, IsTheLineAndByteWhereItBegins) {
    const PlaceRow& row = GetParam();
    // Whole, and in pieces of a few lines.
    for (const std::size_t capacity : {convert::LineReader::kCapacity, std::size_t{40}}) {
        Watcher watcher;
        ConvertWith(Settings(row.mode, TERNAVEL_FORM_NATIONAL, row.column), row.input, capacity, watcher);
        EXPECT_EQ(watcher.places, row.places) << "buffer of " << capacity;
    }
}

// The explicit lengths keep the zero bytes, at the first of which a plain literal would end. The
// pieces split before digits because \0 followed by 4 would read as one octal escape.
const std::string kUtf16Text = std::string("\xFF\xFE", 2) + std::string("a\0:\0 \0" "4\0" "5\0.\0" "6\0" "7\0.\0"
                                                                        "8\0" "9\0.\0" "0\0" "1\0\n\0", 28);

// Columns count UTF-8 bytes on the physical line. TEL;TYPE=work: takes 14 bytes, so its value
// begins at 15. An accented letter takes two, which puts the CSV number at 11. A byte order mark
// adds nothing, and the UTF-16 row expects 4, its fourth character, not the seventh byte. Folds
// and quoted breaks still begin a new line.
INSTANTIATE_TEST_SUITE_P(Modes, NumberPlace, testing::Values(
    PlaceRow{"VcardValueAfterItsName", InputMode::imVcard, {},
             "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL;TYPE=work:45 67 89 01\r\nEND:VCARD\r\n", {{3, 15}}},
    PlaceRow{"VcardValueOnAFoldedLine", InputMode::imVcard, {},
             "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL;TYPE=work\r\n ;TYPE=cell:45 67 89 01\r\nEND:VCARD\r\n", {{4, 13}}},
    PlaceRow{"CsvBytesOfAnAccentedCell", InputMode::imCsv, "2", "Soci\xC3\xA9t\xC3\xA9,45 67 89 01\n", {{1, 11}}},
    PlaceRow{"CsvAfterAByteOrderMark", InputMode::imCsv, "1", "\xEF\xBB\xBF" "45 67 89 01\n45 67 89 02\n",
             {{1, 1}, {2, 1}}},
    PlaceRow{"CsvAfterAQuotedLineBreak", InputMode::imCsv, "2",
             "\"Cabinet\r\nExemple\",45 67 89 01\r\nMairie,45 67 89 02\r\n", {{2, 10}, {3, 8}}},
    PlaceRow{"TextOnLaterLines", InputMode::imText, {}, "Mairie\nau 45 67 89 01 ou au 45.67.89.02\n",
             {{2, 4}, {2, 22}}},
    PlaceRow{"TextAfterAPieceWithoutNumbers", InputMode::imText, {},
             "Mairie de la commune, salle des fetes\nau 45 67 89 01\n", {{2, 4}}},
    PlaceRow{"TextOfUtf16", InputMode::imText, {}, kUtf16Text, {{1, 4}}}),
    RowName());

// A file of lines a number each, long enough to be read in many buffers.
std::string ManyLines(int lines) {
    std::string text;
    // The last pair stays between 10 and 99, so each line has 21 bytes and 200 lines make 4200.
    for (int i = 0; i < lines; ++i) text += "Mairie : 45 67 89 " + std::to_string(10 + i % 90) + "\n";
    return text;
}

TEST(WatchedConversion, TellsEachReadOfTheWholeSize) {
    const std::string input = ManyLines(200);
    Watcher watcher;
    ConvertWith(Settings(InputMode::imText, TERNAVEL_FORM_NATIONAL), input, 256, watcher);
    // 4200 bytes fill a 256-byte buffer more than 16 times. Stopping here also keeps back() below
    // from an empty vector.
    ASSERT_GT(watcher.reads.size(), 10u);
    for (std::size_t i = 0; i < watcher.reads.size(); ++i) {
        EXPECT_EQ(watcher.reads[i].second, input.size());
        if (i > 0) {
            EXPECT_GT(watcher.reads[i].first, watcher.reads[i - 1].first);
        }
    }
    EXPECT_EQ(watcher.reads.back().first, input.size());
}

TEST(WatchedConversion, StoppedEndsBetweenLinesWithWhatCameBeforeConverted) {
    const std::string input = ManyLines(200);
    // Lines longer than the buffer come in pieces: none is stopped inside.
    constexpr std::size_t kCapacity = 16;
    for (const InputMode mode : {InputMode::imText, InputMode::imCsv, InputMode::imVcard, InputMode::imLines}) {
        Watcher whole;
        const Converted all = ConvertWith(Settings(mode, TERNAVEL_FORM_NATIONAL, "1"), input, kCapacity, whole);
        Watcher stopping;
        // Seven bufferfuls of 16 bytes are 112 bytes, a little over five lines of 21.
        stopping.stopAfter = 7;
        const Converted stopped = ConvertWith(Settings(mode, TERNAVEL_FORM_NATIONAL, "1"), input, kCapacity, stopping);
        EXPECT_EQ(stopped.outcome, Outcome::ocCancelled);
        // Guards back() below; an empty output would also pass as a prefix.
        ASSERT_FALSE(stopped.out.empty());
        EXPECT_LT(stopped.out.size(), all.out.size() / 2);
        EXPECT_EQ(stopped.out.back(), '\n');
        EXPECT_EQ(all.out.substr(0, stopped.out.size()), stopped.out);
    }
}

}  // namespace
