// The run's summary counts what the report tells, by kind, and only the
// files written; a foreign number, which has nothing to convert, is no
// trouble for the exit status.
#include "convert/report.h"

#include <gtest/gtest.h>

#include <vector>

#include "namedrow.h"

namespace {

using convert::Reason;

// The events to feed to one report, by kind, and what it must then say. An empty row is valid and
// gives zeros.
struct SummaryRow {
    const char* name;
    int rewrites;
    std::vector<Reason> left;
    int cuts;
    std::string_view summary;
    bool troubled;
};

// Each row gets a fresh report, so no count carries over.
class Summary : public testing::TestWithParam<SummaryRow> {};

// A report without an output still counts. The texts passed are the same for each event of a kind,
// so only the calls and the reasons can make the difference.
TEST_P(Summary, CountsEachKindAndSaysWhetherAnyIsTrouble) {
    const SummaryRow& row = GetParam();
    convert::Report report(nullptr);
    report.StartFile("a.vcf");
    for (int i = 0; i < row.rewrites; ++i) report.Rewritten({1, 1, 0, 2, "11", "3611", "3611"});
    for (Reason why : row.left) report.Unconverted(1, "20 12 34 56", why);
    for (int i = 0; i < row.cuts; ++i) report.Cut(1, 30);
    EXPECT_EQ(report.Summary(), row.summary);
    EXPECT_EQ(report.Troubled(), row.troubled);
}

// Of the five reasons, three count as left as they were and two as unreadable, hence 3 and 2 in
// the third row. Each count picks its own plural, from two up, and the cut lines are named only
// when there are some. Two foreign numbers are counted but leave Troubled false.
INSTANTIATE_TEST_SUITE_P(Events, Summary, testing::Values(
    SummaryRow{"Nothing", 0, {}, 0, "0 num\u00e9ro converti, 0 laiss\u00e9 tel quel, 0 illisible", false},
    SummaryRow{"OneOfEach", 1, {Reason::rsUnrecognised, Reason::rsNotANumber}, 0,
               "1 num\u00e9ro converti, 1 laiss\u00e9 tel quel, 1 illisible", true},
    SummaryRow{"EveryReasonAndCuts", 2,
               {Reason::rsUnrecognised, Reason::rsNoNewForm, Reason::rsForeign, Reason::rsTooLong,
                Reason::rsNotANumber},
               2, "2 num\u00e9ros convertis, 3 laiss\u00e9s tels quels, 2 illisibles, 2 lignes coup\u00e9es", true},
    SummaryRow{"ForeignIsNoTrouble", 1, {Reason::rsForeign, Reason::rsForeign}, 0,
               "1 num\u00e9ro converti, 2 laiss\u00e9s tels quels, 0 illisible", false},
    SummaryRow{"ACutIsTrouble", 0, {}, 1, "0 num\u00e9ro converti, 0 laiss\u00e9 tel quel, 0 illisible, 1 ligne coup\u00e9e",
               true}), RowName{});

// FileLeft drops what was counted since the last StartFile, here five conversions and one number
// left, while the files before and after keep theirs: 3 + 1 = 4.
TEST(Summary, CountsTheLinesModesConversionsAndNotTheFilesLeft) {
    convert::Report report(nullptr);
    report.StartFile("written.txt");
    report.Converted(3);
    report.StartFile("left.txt");
    report.Converted(5);
    report.Unconverted(2, "20 12 34 56", Reason::rsUnrecognised);
    report.FileLeft();
    report.StartFile("written-too.txt");
    report.Rewritten({1, 1, 0, 2, "11", "3611", "3611"});
    EXPECT_EQ(report.Summary(), "4 num\u00e9ros convertis, 0 laiss\u00e9 tel quel, 0 illisible");
}

// The name "-" is told as the standard input, and the first number of an event is its line. A
// number left ends with its reason.
TEST(Report, WritesALineForEachEvent) {
    std::string lines;
    {
        convert::Output out(lines);
        convert::Report report(&out);
        report.StartFile("-");
        report.Rewritten({4, 1, 0, 2, "11", "3611", "3611"});
        report.Unconverted(5, "+49 30 1234567", Reason::rsForeign);
        // The lines must have reached the string before it is compared below.
        out.Flush();
    }
    EXPECT_EQ(lines, "entr\u00e9e standard, ligne 4 : \u00ab 11 \u00bb \u2192 \u00ab 3611 \u00bb\n"
                     "entr\u00e9e standard, ligne 5 : \u00ab +49 30 1234567 \u00bb non converti : "
                     "num\u00e9ro \u00e9tranger, laiss\u00e9 tel quel\n");
}

}  // namespace
