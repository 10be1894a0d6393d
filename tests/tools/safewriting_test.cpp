// --in-place puts the new contents in place only once whole and on disk:
// whatever fails, a full disk, a read-only folder, a kill during the write,
// the user's file stays as it was and no temporary file is left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "namedrow.h"
#include "toolrun.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kContact = "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL:45 67 89 01\r\nEND:VCARD\r\n";
constexpr std::string_view kConverted = "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL:05 45 67 89 01\r\nEND:VCARD\r\n";

std::string Repeated(std::string_view card, int count) {
    std::string book;
    for (int i = 0; i < count; ++i) book += card;
    return book;
}

std::string Contacts(int count) { return Repeated(kContact, count); }

// The names in the folder, hidden ones included, as `ls -A` gives them.
std::string Listing(const ToolFolder& folder) {
    return folder.Shell("cd \"$D\" && ls -A | grep -v '^run$' | tr '\\n' ' '\n").out;
}

// Root writes into any folder; without that privilege it meets the folder's
// permissions as a user does.
std::string AsUser() { return geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search,-fowner -- " : ""; }

TEST(InPlace, ReplacesTheFileKeepingItsPermissions) {
    const ToolFolder folder("in-place");
    WriteFile(folder / "c.vcf", kContact);
    fs::permissions(folder / "c.vcf", fs::perms(0640));
    const ToolRun run = folder.Convert("--vcard --in-place \"$D/c.vcf\"");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(folder / "c.vcf"), kConverted);
    EXPECT_EQ(fs::status(folder / "c.vcf").permissions(), fs::perms(0640));
    EXPECT_EQ(Listing(folder), "c.vcf ");
}

TEST(InPlace, WithASuffixKeepsTheOriginalUnderIt) {
    const ToolFolder folder("in-place-suffix");
    WriteFile(folder / "c.vcf", kContact);
    WriteFile(folder / "c.vcf.orig", "an older backup");
    const ToolRun run = folder.Convert("--vcard --in-place=.orig \"$D/c.vcf\"");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(folder / "c.vcf"), kConverted);
    EXPECT_EQ(ReadFile(folder / "c.vcf.orig"), kContact);
}

TEST(InPlace, FollowsASymbolicLinkToItsFile) {
    const ToolFolder folder("in-place-link");
    fs::create_directory(folder / "real");
    WriteFile(folder / "real" / "c.vcf", kContact);
    fs::create_symlink("real/c.vcf", folder / "link.vcf");
    const ToolRun run = folder.Convert("--vcard --in-place \"$D/link.vcf\"");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder / "link.vcf"));
    EXPECT_EQ(ReadFile(folder / "real" / "c.vcf"), kConverted);
}

TEST(InPlace, ANumberLeftUnconvertedStillLetsTheOthersBeWritten) {
    const ToolFolder folder("in-place-trouble");
    WriteFile(folder / "c.vcf", "TEL:45 67 89 01\r\nTEL:20 12 34 56\r\n");
    const ToolRun run = folder.Convert("--vcard --origin ile-de-france --in-place \"$D/c.vcf\"");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(ReadFile(folder / "c.vcf"), "TEL:01 45 67 89 01\r\nTEL:20 12 34 56\r\n");
}

TEST(InPlace, AFullDiskLeavesTheOriginal) {
    const ToolFolder folder("in-place-full");
    WriteFile(folder / "c.vcf", Contacts(800));  // 44 kB, 800 more bytes converted
    // A tmpfs of 64 kB in a mount namespace of the test's own: the copy does
    // not fit beside the file it replaces.
    const ToolRun run = folder.Shell(
        "mkdir -p \"$D/small\" && exec unshare -rm sh -c '"
        "mount -t tmpfs -o size=64k tmpfs \"$D/small\" || exit 77\n"
        "cp \"$D/c.vcf\" \"$D/small/c.vcf\"\n"
        "\"$T\" --vcard --in-place \"$D/small/c.vcf\"; echo \"status $?\" >&2\n"
        "cmp -s \"$D/c.vcf\" \"$D/small/c.vcf\" && echo same\n"
        "ls -A \"$D/small\"'\n");
    if (run.status == 77 || run.err.find("unshare") != std::string::npos)
        GTEST_SKIP() << "no small file system can be mounted here: " << run.err;
    EXPECT_NE(run.err.find("\u00e9criture impossible : No space left on device ; le fichier reste tel quel"),
              std::string::npos) << run.err;
    EXPECT_NE(run.err.find("status 1"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "same\nc.vcf\n");
}

TEST(InPlace, AReadOnlyFolderLeavesTheOriginal) {
    const ToolFolder folder("in-place-read-only");
    fs::create_directory(folder / "locked");
    WriteFile(folder / "locked" / "c.vcf", kContact);
    fs::permissions(folder / "locked", fs::perms(0555));
    const ToolRun run = folder.Shell(AsUser() + "\"$T\" --vcard --in-place \"$D/locked/c.vcf\"\n");
    fs::permissions(folder / "locked", fs::perms(0755));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cr\u00e9ation du fichier temporaire impossible : Permission denied"), std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(folder / "locked" / "c.vcf"), kContact);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "locked"), fs::directory_iterator()), 1);
}

// The report goes to a pipe nobody reads: once it is full, the converter
// waits in the middle of the file, its copy half written, for the signal.
// The launcher sets the signals the converter starts with: a background job
// of the shell would start with SIGINT and SIGQUIT ignored.
std::string SignalDuringTheWrite(const char* launcher, const char* signal) {
    return std::string(
               "mkfifo \"$D/report\"\n") + launcher +
           " \"$T\" --vcard --in-place --report \"$D/report\" \"$D/c.vcf\" & pid=$!\n"
           "exec 3<\"$D/report\"\n"
           "for i in $(seq 1000); do\n"
           "  copy=$(ls -A \"$D\" | grep '^\\.c\\.vcf\\.')\n"
           "  [ -n \"$copy\" ] && [ -s \"$D/$copy\" ] && break\n"
           "  sleep 0.01\n"
           "done\n"
           "[ -n \"$copy\" ] && echo \"copy begun\"\n"
           "kill -" + signal + " $pid\n"
           // A signal that did not end it: the report read, the converter goes on.
           "cat <&3 >/dev/null\n"
           "wait $pid\necho \"status $?\"\n";
}

constexpr const char* kDefaults = "env --default-signal";

struct SignalRow {
    const char* name;
    const char* launcher;
    const char* signal;
    std::string_view out;
    std::string_view listing;  // empty: a kill that cannot be caught may leave the copy
    bool converted;
};

class SignalledInPlace : public testing::TestWithParam<SignalRow> {};

// Cards longer than their report lines, so that the copy has bytes on disk
// before the report's pipe is full.
constexpr std::string_view kNoted =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:Rappeler apr\u00e8s dix-huit heures, ou laisser un message "
    "au secr\u00e9tariat.\r\nTEL:45 67 89 01\r\nEND:VCARD\r\n";
constexpr std::string_view kNotedConverted =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:Rappeler apr\u00e8s dix-huit heures, ou laisser un message "
    "au secr\u00e9tariat.\r\nTEL:05 45 67 89 01\r\nEND:VCARD\r\n";

TEST_P(SignalledInPlace, LeavesTheOriginalOrTheWholeConversion) {
    const SignalRow& row = GetParam();
    const ToolFolder folder(row.name);
    const std::string book = Repeated(kNoted, 4000);
    WriteFile(folder / "c.vcf", book);
    const ToolRun run = folder.Shell(SignalDuringTheWrite(row.launcher, row.signal));
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(ReadFile(folder / "c.vcf"), row.converted ? Repeated(kNotedConverted, 4000) : book);
    if (!row.listing.empty()) {
        EXPECT_EQ(Listing(folder), row.listing);
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalledInPlace, testing::Values(
    SignalRow{"TermRemovesTheCopy", kDefaults, "TERM", "copy begun\nstatus 143\n", "c.vcf report ", false},
    SignalRow{"HangupRemovesTheCopy", kDefaults, "HUP", "copy begun\nstatus 129\n", "c.vcf report ", false},
    SignalRow{"InterruptRemovesTheCopy", kDefaults, "INT", "copy begun\nstatus 130\n", "c.vcf report ", false},
    SignalRow{"QuitRemovesTheCopy", kDefaults, "QUIT", "copy begun\nstatus 131\n", "c.vcf report ", false},
    SignalRow{"UserSignalRemovesTheCopy", kDefaults, "USR2", "copy begun\nstatus 140\n", "c.vcf report ", false},
    SignalRow{"AlarmRemovesTheCopy", kDefaults, "ALRM", "copy begun\nstatus 142\n", "c.vcf report ", false},
    SignalRow{"BrokenPipeRemovesTheCopy", kDefaults, "PIPE", "copy begun\nstatus 141\n", "c.vcf report ", false},
    SignalRow{"RealTimeSignalRemovesTheCopy", kDefaults, "40", "copy begun\nstatus 168\n", "c.vcf report ", false},
    SignalRow{"KillCannotBeCaught", kDefaults, "KILL", "copy begun\nstatus 137\n", "", false},
    SignalRow{"IgnoredInterruptStaysIgnored", "env --ignore-signal=INT", "INT", "copy begun\nstatus 0\n",
              "c.vcf report ", true}), RowName{});

TEST(InPlace, AnUnreadableFileIsLeftAndNoCopyMade) {
    const ToolFolder folder("in-place-unreadable");
    fs::create_directory(folder / "folder");
    const ToolRun run = folder.Convert("--in-place \"$D/folder\"");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("folder \u00bb : pas un fichier ordinaire"), std::string::npos) << run.err;
    EXPECT_EQ(Listing(folder), "folder ");
}

}  // namespace
