// What may happen while --in-place rewrites a file: a signal, another
// program writing the file, a second run on it. The file ends as the user
// had it, or as the whole conversion, or as the other program left it;
// never mixed, and no copy is left behind.
#include <gtest/gtest.h>

#include <tuple>

#include "inplacerunner.h"
#include "namedrow.h"
#include "toolrun.h"

namespace {

// Cards longer than their report lines, so that the copy has bytes on disk
// before the report's pipe is full.
constexpr std::string_view kNoted =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:Rappeler apr\u00e8s dix-huit heures, ou laisser un message "
    "au secr\u00e9tariat.\r\nTEL:45 67 89 01\r\nEND:VCARD\r\n";
constexpr std::string_view kNotedConverted =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:Rappeler apr\u00e8s dix-huit heures, ou laisser un message "
    "au secr\u00e9tariat.\r\nTEL:01 45 67 89 01\r\nEND:VCARD\r\n";
constexpr int kCards = 4000;

std::string Book(std::string_view card) {
    std::string book;
    for (int i = 0; i < kCards; ++i) book += card;
    return book;
}

// Waits, a bounded number of times, for a condition of the shell.
std::string WaitFor(std::string_view condition, std::string_view then) {
    return "for i in $(seq 1000); do " + std::string(condition) + " && break; sleep 0.01; done\n" +
           std::string(condition) + " && echo \"" + std::string(then) + "\"\n";
}

constexpr std::string_view kCopyBegun =
    "{ copy=$(ls -A \"$D\" | grep '^\\.c\\.vcf\\.'); [ -n \"$copy\" ] && [ -s \"$D/$copy\" ]; }";

// The report goes to a pipe nobody reads yet: once it is full, the converter
// waits in the middle of the file, its copy begun, while `meanwhile` runs;
// then the report is read and the converter goes on, if it still can. The
// launcher sets the signals it starts with: a background job of the shell
// would start with SIGINT and SIGQUIT ignored.
std::string DuringTheWrite(std::string_view launcher, std::string_view meanwhile) {
    return "mkfifo -m 666 \"$D/report\"\n" + std::string(launcher) +
           " \"$T\" --vcard --origin ile-de-france --in-place --report \"$D/report\" \"$D/c.vcf\" & pid=$!\n"
           "exec 3<\"$D/report\"\n" +
           WaitFor(kCopyBegun, "copy begun") + std::string(meanwhile) +
           "\ncat <&3 >/dev/null\n"
           "wait $pid\necho \"status $?\"\n";
}

constexpr const char* kDefaults = "$U env --default-signal";

struct SignalRow {
    const char* name;
    const char* launcher;
    const char* signal;
    std::string_view out;
    bool converted;
    bool copyRemoved;  // false: a kill that cannot be caught may leave it
};

class Signalled : public testing::TestWithParam<std::tuple<Runner, SignalRow>> {};

TEST_P(Signalled, LeavesTheOriginalOrTheWholeConversion) {
    const auto& [runner, row] = GetParam();
    SKIP_UNLESS_RUNNABLE(runner);
    const ToolFolder folder(row.name);
    WriteFile(folder / "c.vcf", Book(kNoted));
    const ToolRun run = RunAs(runner, folder, DuringTheWrite(row.launcher, std::string("kill -") + row.signal + " $pid"));
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(ReadFile(folder / "c.vcf"), Book(row.converted ? kNotedConverted : kNoted));
    if (row.copyRemoved) {
        EXPECT_EQ(Listing(folder), "c.vcf report ");
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, Signalled, testing::Combine(
    testing::Values(kOwnUser, kOtherUser), testing::Values(
    SignalRow{"Term", kDefaults, "TERM", "copy begun\nstatus 143\n", false, true},
    SignalRow{"Hangup", kDefaults, "HUP", "copy begun\nstatus 129\n", false, true},
    SignalRow{"Interrupt", kDefaults, "INT", "copy begun\nstatus 130\n", false, true},
    SignalRow{"Quit", kDefaults, "QUIT", "copy begun\nstatus 131\n", false, true},
    SignalRow{"UserSignal", kDefaults, "USR2", "copy begun\nstatus 140\n", false, true},
    SignalRow{"Alarm", kDefaults, "ALRM", "copy begun\nstatus 142\n", false, true},
    SignalRow{"BrokenPipe", kDefaults, "PIPE", "copy begun\nstatus 141\n", false, true},
    SignalRow{"RealTime", kDefaults, "40", "copy begun\nstatus 168\n", false, true},
    SignalRow{"KillCannotBeCaught", kDefaults, "KILL", "copy begun\nstatus 137\n", false, false},
    SignalRow{"IgnoredInterruptStaysIgnored", "$U env --ignore-signal=INT", "INT", "copy begun\nstatus 0\n", true,
              true})), RunnerRowName{});

// Another program changes the file while it is converted: it stays as that
// program left it, and the run says so.
struct ChangeRow {
    const char* name;
    const char* change;
    bool original;           // the file as the run found it is still there...
    std::string_view added;  // ...followed by these bytes
};

class ChangedMeanwhile : public testing::TestWithParam<std::tuple<Runner, ChangeRow>> {};

TEST_P(ChangedMeanwhile, IsLeftAsTheOtherProgramLeftIt) {
    const auto& [runner, row] = GetParam();
    SKIP_UNLESS_RUNNABLE(runner);
    const ToolFolder folder(row.name);
    const std::string book = Book(kNoted);
    WriteFile(folder / "c.vcf", book);
    const ToolRun run = RunAs(runner, folder, DuringTheWrite("$U", row.change));
    EXPECT_EQ(run.out, "copy begun\nstatus 1\n");
    EXPECT_NE(run.err.find("c.vcf \u00bb : chang\u00e9 par un autre programme pendant la conversion ; le fichier "
                           "reste tel quel"), std::string::npos) << run.err;
    // Its numbers were not written.
    EXPECT_NE(run.err.find("ternavel-convert : 0 num\u00e9ro converti"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(folder / "c.vcf"), (row.original ? book : "") + std::string(row.added));
    EXPECT_EQ(Listing(folder), "c.vcf report ");
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedMeanwhile, testing::Combine(
    testing::Values(kOwnUser, kOtherUser), testing::Values(
    ChangeRow{"Appended", "echo 'TEL:45 67 89 02' >> \"$D/c.vcf\"", true, "TEL:45 67 89 02\n"},
    ChangeRow{"Touched", "touch -d 2001-01-01 \"$D/c.vcf\"", true, ""},
    ChangeRow{"ModeChanged", "chmod 600 \"$D/c.vcf\"", true, ""},
    ChangeRow{"Truncated", ": > \"$D/c.vcf\"", false, ""},
    ChangeRow{"RenamedOver", "printf 'TEL:20 12 34 56\\r\\n' > \"$D/x\" && mv \"$D/x\" \"$D/c.vcf\"", false,
              "TEL:20 12 34 56\r\n"})), RunnerRowName{});

// A second run on the same file waits for the first, then converts what the
// first one wrote: here nothing, where the file as the user had it would
// have given other numbers (its origin is the province).
class SecondRun : public testing::TestWithParam<Runner> {};

TEST_P(SecondRun, WaitsForTheFirstAndReadsWhatItWrote) {
    SKIP_UNLESS_RUNNABLE(GetParam());
    const ToolFolder folder("second-run-waits");
    const std::string book = Book(kNoted);
    WriteFile(folder / "c.vcf", book);
    const ToolRun run = RunAs(GetParam(), folder,
        "mkfifo -m 666 \"$D/report\"\n"
        "$U \"$T\" --vcard --origin ile-de-france --in-place=.orig --report \"$D/report\" \"$D/c.vcf\" & first=$!\n"
        "exec 3<\"$D/report\"\n" + WaitFor(kCopyBegun, "copy begun") +
        "$U \"$T\" --vcard --in-place=.orig \"$D/c.vcf\" & second=$!\n" +
        WaitFor("grep -q \"[0-9]: -> FLOCK .* $second \" /proc/locks", "second waits") +
        "cat <&3 >/dev/null\n"
        "wait $first; echo \"first $?\"\n"
        "wait $second; echo \"second $?\"\n");
    EXPECT_EQ(run.out, "copy begun\nsecond waits\nfirst 0\nsecond 0\n") << run.err;
    EXPECT_EQ(ReadFile(folder / "c.vcf"), Book(kNotedConverted));
    EXPECT_EQ(ReadFile(folder / "c.vcf.orig"), book);
    EXPECT_EQ(ReadFile(folder / "c.vcf.orig.~1~"), Book(kNotedConverted));
}

INSTANTIATE_TEST_SUITE_P(Users, SecondRun, testing::Values(kOwnUser, kOtherUser), RowName{});

// Where the file system gives no locks, a run goes on unserialised rather
// than wait for one that never comes.
TEST(NoLocks, TheRunGoesOnWithoutWaiting) {
#ifdef TERNAVEL_SANITIZED
    GTEST_SKIP() << "the sanitizers' runtime must be loaded before any other library";
#endif
    const ToolFolder folder("no-locks");
    WriteFile(folder / "c.vcf", Book(kNoted));
    const ToolRun run = folder.Shell("LD_PRELOAD='" TERNAVEL_NO_LOCKS "' timeout 20 \"$T\" --vcard --origin ile-de-france "
                                     "--in-place \"$D/c.vcf\"; echo \"status $?\"");
    EXPECT_EQ(run.out, "status 0\n") << run.err;
    EXPECT_EQ(ReadFile(folder / "c.vcf"), Book(kNotedConverted));
}

}  // namespace
