// Stored files come out byte for byte as they went in, but for the numbers
// they hold: line ends, folding, quoting, other properties and their
// charsets included; a list of numbers in a form only ends its lines with LF.
// Each fixture has its expected output beside it.
#include <gtest/gtest.h>

#include "namedrow.h"
#include "toolrun.h"

namespace {

struct GoldenRow {
    const char* name;
    std::string_view arguments;
    std::string_view input;     // in the fixtures folder
    std::string_view expected;  // the same
    int status;                 // 1: one number is unrecognised on purpose
};

class GoldenFiles : public testing::TestWithParam<GoldenRow> {};

TEST_P(GoldenFiles, ComeOutAsExpectedAndStayAsTheyAre) {
    const GoldenRow& row = GetParam();
    const ToolFolder folder(row.name);
    const std::string fixtures = TERNAVEL_FIXTURES "/";
    const std::string expected = ReadFile(fixtures + std::string(row.expected));
    ASSERT_FALSE(expected.empty());
    const ToolRun run = folder.Convert(std::string(row.arguments) + " '" + fixtures + std::string(row.input) + "'");
    EXPECT_EQ(run.status, row.status) << run.err;
    EXPECT_EQ(run.out, expected);
    WriteFile(folder / "again", run.out);
    EXPECT_EQ(folder.Convert(std::string(row.arguments) + " \"$D/again\"").out, expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenFiles, testing::Values(
    GoldenRow{"Vcard21", "--vcard --origin ile-de-france", "contacts-2.1.vcf", "contacts-2.1.expected.vcf", 1},
    GoldenRow{"Vcard30", "--vcard --origin ile-de-france --format international", "contacts-3.0.vcf",
              "contacts-3.0.expected.vcf", 1},
    GoldenRow{"Vcard40", "--vcard --origin ile-de-france --format e164", "contacts-4.0.vcf",
              "contacts-4.0.expected.vcf", 0},
    GoldenRow{"CsvSemicolonQuotesAndLineEnds", "--csv T\u00e9l\u00e9phone --origin ile-de-france",
              "clients-semicolon.csv", "clients-semicolon.expected.csv", 1},
    GoldenRow{"CsvCommaByNumber", "--csv 2 --format international", "clients-comma.csv",
              "clients-comma.expected.csv", 0},
    GoldenRow{"CsvCommaByName", "--csv phone --delimiter , --format international", "clients-comma.csv",
              "clients-comma.expected.csv", 0},
    GoldenRow{"Letter", "--text --origin ile-de-france", "lettre.txt", "lettre.expected.txt", 1},
    GoldenRow{"LinesInAForm", "--format international", "numeros.txt", "numeros.expected.txt", 1}),
    RowName{});

}  // namespace
