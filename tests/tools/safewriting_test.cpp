// --in-place puts the new contents in place only once whole and on disk, as
// the file it replaces was: its permissions, special bits and owner where the
// runner may give them. Whatever fails, a full disk, a read-only folder, a
// conversion that did not end, the user's file stays as it was and no
// temporary file is left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "inplacerunner.h"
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

struct stat Status(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

class InPlace : public testing::TestWithParam<Runner> {
protected:
    void SetUp() override { SKIP_UNLESS_RUNNABLE(GetParam()); }
    ToolRun Run(const ToolFolder& folder, std::string_view script) const { return RunAs(GetParam(), folder, script); }
};

INSTANTIATE_TEST_SUITE_P(Users, InPlace, testing::Values(kOwnUser, kOtherUser), RowName{});

TEST_P(InPlace, KeepsThePermissionsAndTheSpecialBits) {
    const ToolFolder folder("in-place-modes");
    const char* const modes[] = {"640", "600", "444", "4755", "2755", "1644", "7755"};
    std::string script;
    for (const char* mode : modes) {
        WriteFile(folder / mode, kContact);
        script += std::string("chmod ") + mode + " \"$D/" + mode + "\"\n";
    }
    const ToolRun run = Run(folder, script + "$U \"$T\" --vcard --in-place \"$D\"/[0-9]*\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    for (const char* mode : modes) {
        EXPECT_EQ(ReadFile(folder / mode), kConverted) << mode;
        EXPECT_EQ(Status(folder / mode).st_mode & 07777, std::stoul(mode, nullptr, 8)) << mode;
    }
    EXPECT_EQ(Listing(folder), "1644 2755 444 4755 600 640 7755 ");
}

// Root gives the new file the old one's owner and group; a user who is not
// in the file's group cannot, and keeps the new file in a group of theirs.
TEST_P(InPlace, KeepsTheOwnerWherePermitted) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of a group its runner is not in";
    const ToolFolder folder("in-place-owner");
    WriteFile(folder / "c.vcf", kContact);
    const bool other = GetParam().other;
    const ToolRun run = Run(folder, std::string(other ? "chown 65534:0" : "chown 1234:5678") +
                                        " \"$D/c.vcf\"\n$U \"$T\" --vcard --in-place \"$D/c.vcf\"\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(folder / "c.vcf"), kConverted);
    EXPECT_EQ(Status(folder / "c.vcf").st_uid, other ? 65534u : 1234u);
    EXPECT_EQ(Status(folder / "c.vcf").st_gid, other ? RunnerGid(GetParam()) : 5678u);
}

TEST_P(InPlace, FollowsASymbolicLinkToItsFile) {
    const ToolFolder folder("in-place-link");
    fs::create_directory(folder / "real");
    WriteFile(folder / "real" / "c.vcf", kContact);
    fs::create_symlink("real/c.vcf", folder / "link.vcf");
    const ToolRun run = Run(folder, "$U \"$T\" --vcard --in-place \"$D/link.vcf\"\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder / "link.vcf"));
    EXPECT_EQ(ReadFile(folder / "real" / "c.vcf"), kConverted);
}

TEST_P(InPlace, ANumberLeftUnconvertedStillLetsTheOthersBeWritten) {
    const ToolFolder folder("in-place-trouble");
    WriteFile(folder / "c.vcf", "TEL:45 67 89 01\r\nTEL:20 12 34 56\r\n");
    const ToolRun run = Run(folder, "$U \"$T\" --vcard --origin ile-de-france --in-place \"$D/c.vcf\"\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(ReadFile(folder / "c.vcf"), "TEL:01 45 67 89 01\r\nTEL:20 12 34 56\r\n");
}

// A conversion that did not reach its end is not put in place, even when
// what it wrote is the file's own bytes.
TEST_P(InPlace, AConversionThatFailedIsNotPutInPlace) {
    const ToolFolder folder("in-place-failed");
    WriteFile(folder / "c.csv", "Nom,T\u00e9l\u00e9phone\nA,45 67 89 01\n");
    const ino_t inode = Status(folder / "c.csv").st_ino;
    const ToolRun run = Run(folder, "$U \"$T\" --csv Fax --in-place=.orig \"$D/c.csv\"\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("pas de colonne \u00ab Fax \u00bb"), std::string::npos) << run.err;
    EXPECT_EQ(Status(folder / "c.csv").st_ino, inode);
    EXPECT_EQ(Listing(folder), "c.csv ");
}

TEST_P(InPlace, AReadOnlyFolderLeavesTheOriginal) {
    const ToolFolder folder("in-place-read-only");
    fs::create_directory(folder / "locked");
    WriteFile(folder / "locked" / "c.vcf", kContact);
    // Root without the privilege of writing anywhere meets the folder's permissions as a user does.
    const std::string runner = GetParam().other || ::geteuid() != 0
                                   ? "$U"
                                   : "setpriv --bounding-set -dac_override,-dac_read_search,-fowner --";
    const ToolRun run = Run(folder, "chmod 555 \"$D/locked\"\n" + runner +
                                        " \"$T\" --vcard --in-place \"$D/locked/c.vcf\"\nchmod 755 \"$D/locked\"\n");
    EXPECT_EQ(run.status, 0);  // the last chmod's
    EXPECT_NE(run.err.find("cr\u00e9ation du fichier temporaire impossible : Permission denied"), std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(folder / "locked" / "c.vcf"), kContact);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "locked"), fs::directory_iterator()), 1);
}

// A named pipe, which nobody writes, is refused without waiting for a writer.
TEST_P(InPlace, AFileThatIsNotOrdinaryIsLeftAndNoCopyMade) {
    const ToolFolder folder("in-place-unreadable");
    fs::create_directory(folder / "folder");
    const ToolRun run = Run(folder, "mkfifo -m 666 \"$D/pipe\"\n"
                                    "$U timeout 60 \"$T\" --in-place \"$D/folder\" \"$D/pipe\"\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("folder \u00bb : pas un fichier ordinaire"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("pipe \u00bb : pas un fichier ordinaire"), std::string::npos) << run.err;
    EXPECT_EQ(Listing(folder), "folder pipe ");
}

// A crash of the machine after the rename finds the new contents on disk:
// they were put there before the name, and the name with its folder.
TEST_P(InPlace, PutsTheCopyOnDiskBeforeItTakesTheName) {
    const ToolFolder folder("in-place-sync");
    WriteFile(folder / "c.vcf", kContact);
    // The sanitizers' leak checker cannot work under a tracer.
    const ToolRun run = Run(folder,
        "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"\n"
        "$U strace -f -qq -y -e trace=fsync,fdatasync,sync_file_range,link,linkat,rename,renameat,renameat2 "
        "-o \"$D/trace\" \"$T\" --vcard --in-place=.orig \"$D/c.vcf\" || exit\n"
        "sed -E -e 's/^[0-9]+ +//' -e 's/\\.c\\.vcf\\.[A-Za-z0-9]{6}/COPY/g' -e \"s|$D|D|g\" "
        "-e 's/\\(([0-9]+)</(</' -e 's/ = 0$//' \"$D/trace\"\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "fsync(<D/COPY>)\n"
              "link(\"D/c.vcf\", \"D/c.vcf.orig\")\n"
              "rename(\"D/COPY\", \"D/c.vcf\")\n"
              "fsync(<D>)\n");
}

TEST(InPlaceFullDisk, LeavesTheOriginal) {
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

}  // namespace
