// CSV's delimiter is told by the first record outside its quotes, across its
// lines; a column that no record reaches, whatever its number, is said so
// and everything is copied as it is; cells are named by the line they begin on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversionrun.h"
#include "tellall.h"
#include "stored/csvmode.h"
#include "stored/output.h"
#include "namedrow.h"

namespace {

using convert::InputMode;
using convert::Outcome;

// The column is given as a header's text or as a number counted from 1.
struct CsvRow {
    const char* name;
    std::string column;
    std::string input;
    Outcome outcome;
    std::string out;
};

class Csv : public testing::TestWithParam<CsvRow> {};

TEST_P(Csv, RewritesTheColumnOrSaysItIsNotThere) {
    const CsvRow& row = GetParam();
    // A buffer of 16 bytes is shorter than most of the lines, so cells and quotes are cut between
    // pieces. The outcome and the bytes must be the same as with the full buffer.
    for (std::size_t capacity : {std::size_t{16}, convert::LineReader::kCapacity}) {
        const ConversionRun run = RunConversion(Settings(InputMode::imCsv, TERNAVEL_FORM_NATIONAL, row.column),
                                                row.input, capacity);
        EXPECT_EQ(run.outcome, row.outcome) << capacity;
        EXPECT_EQ(run.out, row.out) << capacity;
    }
}

// In the first row the header has two commas inside quotes and one semicolon outside, so counting
// them all would choose the comma. A header is matched by its text with the quotes undone: Tél
// "fixe" finds the cell written with doubled quotes. When the column is given by number, the first
// record is converted like the others, as the row without a line end shows.
INSTANTIATE_TEST_SUITE_P(Delimiters, Csv, testing::Values(
    CsvRow{"CommasInQuotesAreNoDelimiters", "Tel",
           "\"Cabinet Exemple, Paris, 1er\";Tel\r\n\"Mairie, annexe, 2e\";45 67 89 01\r\n", Outcome::ocConverted,
           "\"Cabinet Exemple, Paris, 1er\";Tel\r\n\"Mairie, annexe, 2e\";01 45 67 89 01\r\n"},
    CsvRow{"SemicolonsInQuotesAreNoDelimiters", "Tel", "\"a;b;c\",Tel\n\"d;e;f\",45 67 89 01\n",
           Outcome::ocConverted, "\"a;b;c\",Tel\n\"d;e;f\",01 45 67 89 01\n"},
    CsvRow{"DoubledQuotesStayInside", "Tel", "\"dit \"\"a,b,c\"\"\";Tel\nx;45 67 89 01\n", Outcome::ocConverted,
           "\"dit \"\"a,b,c\"\"\";Tel\nx;01 45 67 89 01\n"},
    CsvRow{"HeaderAcrossLines", "Tel", "\"Nom\r\ncomplet, et adresse\";Tel;Note\r\nMairie;45 67 89 01;x\r\n",
           Outcome::ocConverted, "\"Nom\r\ncomplet, et adresse\";Tel;Note\r\nMairie;01 45 67 89 01;x\r\n"},
    CsvRow{"FirstRecordWithoutLineEnd", "2", "Mairie;45 67 89 01", Outcome::ocConverted,
           "Mairie;01 45 67 89 01"},
    CsvRow{"HeaderWithDoubledQuotes", "T\u00e9l \"fixe\"", "Nom;\"T\u00e9l \"\"fixe\"\"\"\nMairie;45 67 89 01\n",
           Outcome::ocConverted, "Nom;\"T\u00e9l \"\"fixe\"\"\"\nMairie;01 45 67 89 01\n"},
    CsvRow{"MarkKept", "Tel", "\xEF\xBB\xBF" "Nom;Tel\nMairie;45 67 89 01\n", Outcome::ocConverted,
           "\xEF\xBB\xBF" "Nom;Tel\nMairie;01 45 67 89 01\n"}), RowName{});

// A number is past the end only if no record reaches it: with column 3, one record of three cells
// is enough for the conversion to count as done. A number too large for 64 bits must give the same
// outcome as any other column past the end, not wrap round to a small one. A missing header has an
// outcome of its own.
INSTANTIATE_TEST_SUITE_P(Columns, Csv, testing::Values(
    CsvRow{"PastTheLastColumn", "3", "a,b\n1,45 67 89 01\n", Outcome::ocColumnPastEnd, "a,b\n1,45 67 89 01\n"},
    CsvRow{"ReachedByOneRecord", "3", "a,b\n1,2,45 67 89 01\n3,4\n", Outcome::ocConverted,
           "a,b\n1,2,01 45 67 89 01\n3,4\n"},
    CsvRow{"PastAnyTheMachineCounts", "99999999999999999999999", "a,b\n", Outcome::ocColumnPastEnd, "a,b\n"},
    CsvRow{"EmptyInput", "2", "", Outcome::ocColumnPastEnd, ""},
    CsvRow{"NoSuchHeader", "Fax", "Nom;Tel\nMairie;45 67 89 01\n", Outcome::ocNoSuchColumn,
           "Nom;Tel\nMairie;45 67 89 01\n"},
    CsvRow{"NoSuchHeaderWithoutLineEnd", "Fax", "Nom;Tel", Outcome::ocNoSuchColumn, "Nom;Tel"}), RowName{});

// Cells left as they are, the buffer's pieces cutting them or not.
INSTANTIATE_TEST_SUITE_P(Kept, Csv, testing::Values(
    CsvRow{"ForeignNumber", "Tel", "Nom;Tel\nMairie;+49 30 1234567\n", Outcome::ocConverted,
           "Nom;Tel\nMairie;+49 30 1234567\n"},
    CsvRow{"LongCellEndingInANumber", "2", "a;" + std::string(300, 'x') + " 45 67 89 01\n", Outcome::ocConverted,
           "a;" + std::string(300, 'x') + " 45 67 89 01\n"}), RowName{});

// Keeps all that the observer was told, so that two runs can be compared in this too and not only
// in their bytes.
struct CsvRun {
    Outcome outcome;
    std::string out;
    TellAll told;
};

// Calls ConvertCsv directly, because ConvertWith has no way to set the number of workers.
CsvRun RunCsv(const std::string& input, const std::string& column, std::size_t capacity, unsigned workers) {
    CsvRun run;
    convert::LineReader in(input, capacity);
    convert::Output out(run.out);
    run.outcome = convert::ConvertCsv(Settings(InputMode::imCsv, TERNAVEL_FORM_NATIONAL, column), in, out, run.told,
                                      workers);
    out.Flush();
    return run;
}

// Records of every kind, quoted cells of many lines among them, so that
// blocks read alone often begin inside one.
std::string ManyRecords() {
    std::string input = "Nom;Tel;Note\r\n";
    for (int i = 0; i < 4000; ++i) {
        // The first pair repeats every 90 records and the last every 89, so the two together
        // repeat only after 8010. No two of the 4000 numbers are alike, and a record lost, doubled
        // or out of place shows.
        const std::string number = std::to_string(10 + i % 90) + " 12 34 " + std::to_string(10 + i % 89);
        input += "\"Nom " + std::to_string(i) + "\";";
        // Every fifth number is quoted, and of the rest every eleventh has a foreign code in
        // front.
        input += i % 5 == 0 ? "\"" + number + "\"" : i % 11 == 0 ? "+49 30 " + number : number;
        input += ";";
        // A quoted note with both kinds of line end and doubled quotes inside. Whether a line
        // break ends the record depends on quotes opened earlier.
        if (i % 3 == 0) input += "\"ligne\r\n" + std::string(i % 50, 'x') + "\nencore \"\"dit\"\"\"";
        // Runs of 300 to 4277 digits, many of them longer than the 512-byte buffer used below.
        if (i % 97 == 0) input += std::string(300 + i, '7');
        input += i % 7 ? "\r\n" : "\n";
    }
    // The last record has neither a third cell nor a line end.
    return input + "fin;45 67 89 01";
}

// The run with one worker is the measure for the run with four: outcome, bytes, and what was told,
// in the same order. Tel and 2 are the same column, reached by name and by number, and 3 is the
// column of long notes.
TEST(CsvThreads, WriteWhatOneThreadWrites) {
    const std::string input = ManyRecords();
    for (const std::string column : {"Tel", "2", "3"}) {
        for (std::size_t capacity : {std::size_t{512}, convert::LineReader::kCapacity}) {
            const CsvRun alone = RunCsv(input, column, capacity, 1);
            const CsvRun together = RunCsv(input, column, capacity, 4);
            EXPECT_EQ(together.outcome, alone.outcome) << column << " " << capacity;
            EXPECT_EQ(together.out, alone.out) << column << " " << capacity;
            EXPECT_EQ(together.told.told, alone.told.told) << column << " " << capacity;
            EXPECT_EQ(together.told.converted, alone.told.converted) << column << " " << capacity;
            // Makes sure the lists compared above are not nearly empty.
            EXPECT_GT(alone.told.told.size(), 10u) << column;
        }
    }
}

// A cell longer than a cell can be is named as it stands, quotes and all,
// by its beginning, if a digit there says it may be a number; one that
// fits is named by its text.
TEST(CsvLongCells, AreNamedByTheirBeginning) {
    // With its quotes this cell is 256 bytes long and still fits, so it is named by its 254 digits
    // alone.
    const std::string quoted = "\"" + std::string(254, '9') + "\"";
    const std::string input = "Tel\n" + quoted + "\n" + std::string(300, '9') + "\n" + std::string(300, 'x') + "\n";
    for (std::size_t capacity : {std::size_t{16}, convert::LineReader::kCapacity}) {
        const ConversionRun run = RunConversion(Settings(InputMode::imCsv, TERNAVEL_FORM_NATIONAL, "Tel"), input, capacity);
        EXPECT_EQ(run.out, input) << capacity;
        ASSERT_EQ(run.left.size(), 2u) << capacity;
        EXPECT_EQ(run.left[0], (LeftNumber{2, std::string(254, '9'), convert::Reason::rsTooLong})) << capacity;
        EXPECT_EQ(run.left[1], (LeftNumber{3, std::string(256, '9'), convert::Reason::rsTooLong})) << capacity;
    }
}

// A cell's place in the input counts the byte order mark before it.
TEST(CsvPlaces, CountTheByteOrderMark) {
    const CsvRun run = RunCsv("\xEF\xBB\xBF" "45 67 89 01\n", "1", convert::LineReader::kCapacity, 1);
    // The cell begins at byte 3, after the three bytes of the mark, and is 11 bytes long.
    EXPECT_EQ(run.told.told, std::vector<std::string>{"1:1 3 11 45 67 89 01|01 45 67 89 01|01 45 67 89 01"});
}

TEST(CsvLines, NameACellByTheLineItBeginsOn) {
    const std::string input = "\"Nom\nsur deux lignes\";Tel\n\"Mairie\r\nannexe\";20 12 34 56\n\"x\";45 67 89 01\n";
    const ConversionRun run = RunConversion(Settings(InputMode::imCsv, TERNAVEL_FORM_NATIONAL, "Tel"), input);
    ASSERT_EQ(run.left.size(), 1u);
    EXPECT_EQ(run.left[0], (LeftNumber{4, "20 12 34 56", convert::Reason::rsUnrecognised}));
    EXPECT_EQ(run.rewrittenLines, std::vector<std::uint64_t>{5});
}

}  // namespace
