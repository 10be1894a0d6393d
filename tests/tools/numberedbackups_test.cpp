// --in-place=SUFFIX keeps the file as it was under its name and SUFFIX; an
// existing backup is never replaced: the next one is numbered, .~1~, .~2~...,
// one more than the highest number already there.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "inplacerunner.h"
#include "toolrun.h"

namespace {

constexpr std::string_view kContact = "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL:45 67 89 01\r\nEND:VCARD\r\n";
constexpr std::string_view kConverted = "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL:05 45 67 89 01\r\nEND:VCARD\r\n";

struct BackupRow {
    const char* name;
    std::vector<const char*> existing;  // files of the folder before the run, each holding its own name
    std::string_view backup;
    std::string_view listing;
};

class NumberedBackup : public testing::TestWithParam<std::tuple<Runner, BackupRow>> {};

TEST_P(NumberedBackup, KeepsTheOriginalAndEveryOlderBackup) {
    const auto& [runner, row] = GetParam();
    SKIP_UNLESS_RUNNABLE(runner);
    const ToolFolder folder(row.name);
    WriteFile(folder / "c.vcf", kContact);
    for (const char* name : row.existing) WriteFile(folder / name, name);
    const ToolRun run = RunAs(runner, folder, "$U \"$T\" --vcard --in-place=.orig \"$D/c.vcf\"\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(folder / "c.vcf"), kConverted);
    EXPECT_EQ(ReadFile(folder / row.backup), kContact);
    for (const char* name : row.existing) EXPECT_EQ(ReadFile(folder / name), name);
    EXPECT_EQ(Listing(folder), row.listing);
}

INSTANTIATE_TEST_SUITE_P(Users, NumberedBackup, testing::Combine(
    testing::Values(kOwnUser, kOtherUser), testing::Values(
    BackupRow{"First", {}, "c.vcf.orig", "c.vcf c.vcf.orig "},
    BackupRow{"SuffixTaken", {"c.vcf.orig"}, "c.vcf.orig.~1~", "c.vcf c.vcf.orig c.vcf.orig.~1~ "},
    BackupRow{"AfterTheHighestNumber",
              {"c.vcf.orig", "c.vcf.orig.~1~", "c.vcf.orig.~7~", "c.vcf.orig.~x~", "c.vcf.orig.~3", "c.vcf.~9~",
               "d.vcf.orig.~12~"},
              "c.vcf.orig.~8~",
              "c.vcf c.vcf.orig c.vcf.orig.~1~ c.vcf.orig.~3 c.vcf.orig.~7~ c.vcf.orig.~8~ c.vcf.orig.~x~ "
              "c.vcf.~9~ d.vcf.orig.~12~ "},
    BackupRow{"NumbersWithoutTheSuffixNameAnother", {"c.vcf.orig.~2~"}, "c.vcf.orig",
              "c.vcf c.vcf.orig c.vcf.orig.~2~ "})), RunnerRowName{});

// Two runs with a suffix: the first backup still holds the file as it was, the
// second what the first run wrote, which the second, finding a number of
// today's plan, leaves as it is.
TEST(NumberedBackups, ASecondRunKeepsTheFirstBackup) {
    const ToolFolder folder("second-run");
    WriteFile(folder / "c.vcf", kContact);
    const ToolRun run = folder.Shell(
        "\"$T\" --vcard --in-place=.orig \"$D/c.vcf\" && \"$T\" --vcard --format e164 --in-place=.orig \"$D/c.vcf\"\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(folder / "c.vcf"), kConverted);
    EXPECT_EQ(ReadFile(folder / "c.vcf.orig"), kContact);
    EXPECT_EQ(ReadFile(folder / "c.vcf.orig.~1~"), kConverted);
}

}  // namespace
