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

std::string Contacts(int count) {
    std::string book;
    for (int i = 0; i < count; ++i) book += kContact;
    return book;
}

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
// waits in the middle of the file, its copy half written, for the kill.
std::string KillDuringTheWrite(const char* signal) {
    return std::string(
               "mkfifo \"$D/report\"\n"
               "\"$T\" --vcard --in-place --report \"$D/report\" \"$D/c.vcf\" & pid=$!\n"
               "exec 3<\"$D/report\"\n"
               "for i in $(seq 1000); do\n"
               "  copy=$(ls -A \"$D\" | grep '^\\.c\\.vcf\\.')\n"
               "  [ -n \"$copy\" ] && [ -s \"$D/$copy\" ] && break\n"
               "  sleep 0.01\n"
               "done\n"
               "[ -n \"$copy\" ] && echo \"copy begun\"\n"
               "kill -") + signal + " $pid\nwait $pid\necho \"status $?\"\n";
}

struct KillRow {
    const char* name;
    const char* signal;
    std::string_view out;
    std::string_view listing;  // empty: a kill that cannot be caught may leave the copy
};

class KilledInPlace : public testing::TestWithParam<KillRow> {};

TEST_P(KilledInPlace, LeavesTheOriginal) {
    const KillRow& row = GetParam();
    const ToolFolder folder(row.name);
    const std::string book = Contacts(4000);
    WriteFile(folder / "c.vcf", book);
    const ToolRun run = folder.Shell(KillDuringTheWrite(row.signal));
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(ReadFile(folder / "c.vcf"), book);
    if (!row.listing.empty()) {
        EXPECT_EQ(Listing(folder), row.listing);
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledInPlace, testing::Values(
    KillRow{"TermRemovesTheCopy", "TERM", "copy begun\nstatus 143\n", "c.vcf report "},
    KillRow{"HangupRemovesTheCopy", "HUP", "copy begun\nstatus 129\n", "c.vcf report "},
    KillRow{"KillCannotBeCaught", "KILL", "copy begun\nstatus 137\n", ""}), RowName{});

TEST(InPlace, AnUnreadableFileIsLeftAndNoCopyMade) {
    const ToolFolder folder("in-place-unreadable");
    fs::create_directory(folder / "folder");
    const ToolRun run = folder.Convert("--in-place \"$D/folder\"");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("folder \u00bb : pas un fichier ordinaire"), std::string::npos) << run.err;
    EXPECT_EQ(Listing(folder), "folder ");
}

}  // namespace
