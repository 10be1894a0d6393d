// Reading and writing stay bounded and honest: memory does not grow with a
// line, every write is checked and the first failure stops the tool with a
// message, memory running out flushes what was converted, and file names
// reach the terminal escaped.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <vector>

#include "namedrow.h"
#include "toolrun.h"

extern char** environ;

namespace {

#ifdef TERNAVEL_SANITIZED
// The sanitizers reserve terabytes of address space and must be loaded first.
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "not under the sanitizers"
#else
#define SKIP_UNDER_SANITIZERS() (void)0
#endif

// 20 MB of address space: a quarter of what the old reader needed for one
// line of 100 MB, three times what the converter needs.
constexpr std::string_view kSmallMemory = "ulimit -v 20000\n";

TEST(BoundedInput, AHundredMegabyteLineTakesNoMoreMemory) {
    SKIP_UNDER_SANITIZERS();
    const ToolFolder folder("long-line");
    const ToolRun run = folder.Shell(
        std::string(kSmallMemory) +
        "{ echo 11; head -c 100000000 /dev/zero | tr '\\0' 7; echo; echo 45 67 89 01; echo 11; } | \"$T\" --verbose\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "3611\n77777777777777777777777\n05 45 67 89 01\n3611\n");
    EXPECT_NE(run.err.find("entr\u00e9e standard, ligne 2 : 100000000 caract\u00e8res, seuls les 23 premiers sont pris"),
              std::string::npos) << run.err;
}

// In a form, such a line is no number: it goes through whole, as it came.
TEST(BoundedInput, AHundredMegabyteLineInAFormComesOutWhole) {
    SKIP_UNDER_SANITIZERS();
    const ToolFolder folder("long-line-form");
    const ToolRun run = folder.Shell(
        std::string(kSmallMemory) +
        "sevens() { head -c 100000000 /dev/zero | tr '\\0' 7; }\n"
        "{ sevens; echo; echo 45 67 89 01; } | \"$T\" --format e164 --origin ile-de-france >\"$D/out\" 2>/dev/null\n"
        "echo \"status $?\"\n"
        "{ sevens; echo; echo +33145678901; } | cmp - \"$D/out\" && echo same\n");
    EXPECT_EQ(run.out, "status 1\nsame\n") << run.err;
}

TEST(BoundedInput, EndlessNullBytesAreCountedNotKept) {
    SKIP_UNDER_SANITIZERS();
    const ToolFolder folder("null-bytes");
    const ToolRun run = folder.Shell(std::string(kSmallMemory) + "head -c 300000000 /dev/zero | \"$T\" --vcard\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.size(), 300000000u);
}

TEST(BoundedInput, MemoryRunningOutFlushesWhatWasConvertedAndSaysSo) {
    SKIP_UNDER_SANITIZERS();
    const ToolFolder folder("out-of-memory");
    WriteFile(folder / "a.txt", "45 67 89 01\n");
    WriteFile(folder / "b.txt", "45 67 89 02\n");
    const std::string all = "05 45 67 89 01\n05 45 67 89 02\n";
    bool partial = false;
    for (int failing = 1;; ++failing) {
        ASSERT_LT(failing, 50) << "the allocations never end";
        const ToolRun run = folder.Shell("LD_PRELOAD='" TERNAVEL_FAILING_NEW "' TERNAVEL_FAIL_NEW=" +
                                         std::to_string(failing) + " \"$T\" \"$D/a.txt\" \"$D/b.txt\"\n");
        if (run.status == 0) {
            EXPECT_EQ(run.out, all);
            break;
        }
        EXPECT_EQ(run.status, 1) << failing;
        EXPECT_NE(run.err.find("m\u00e9moire \u00e9puis\u00e9e"), std::string::npos) << run.err;
        EXPECT_TRUE(all.starts_with(run.out)) << run.out;
        partial = partial || !run.out.empty();
    }
    EXPECT_TRUE(partial) << "no failure came after a file was converted";
}

// Whatever fails, and wherever: a message and status 1, never an abort, and
// an in-place run leaves no copy behind.
TEST(UnexpectedFailure, IsNamedWithStatusOne) {
    SKIP_UNDER_SANITIZERS();
    const ToolFolder folder("unexpected");
    WriteFile(folder / "a.txt", "45 67 89 01\n");
    for (int failing = 1;; ++failing) {
        ASSERT_LT(failing, 50) << "the allocations never end";
        const ToolRun run = folder.Shell("LD_PRELOAD='" TERNAVEL_FAILING_NEW "' TERNAVEL_FAIL_NEW_OTHERWISE=1 "
                                         "TERNAVEL_FAIL_NEW=" + std::to_string(failing) +
                                         " \"$T\" --in-place \"$D/a.txt\"; echo \"status $?\"; ls -A \"$D\"\n");
        if (run.out.starts_with("status 0\n")) {
            EXPECT_GT(failing, 3) << "too few allocations to fail in the copy";
            break;
        }
        EXPECT_EQ(run.out, "status 1\na.txt\nrun\n") << failing;
        EXPECT_EQ(run.err, "ternavel-convert : erreur inattendue : panne provoqu\u00e9e\n") << failing;
        EXPECT_EQ(ReadFile(folder / "a.txt"), "45 67 89 01\n");
    }
}

TEST(CheckedOutput, AFullDiskStopsAtTheFirstWrite) {
    const ToolFolder folder("dev-full");
    // Far more than the tool buffers, so that every later write would fail too.
    const ToolRun run = folder.Shell("yes '45 67 89 01' | head -n 1000000 | \"$T\" >/dev/full\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "ternavel-convert : la sortie standard : \u00e9criture impossible : No space left on device\n");
}

TEST(CheckedOutput, TheHelpsWriteIsChecked) {
    const ToolFolder folder("help-full");
    for (const char* option : {"--help", "--version"}) {
        const ToolRun run = folder.Shell(std::string("\"$T\" ") + option + " >/dev/full\n");
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
    }
}

TEST(CheckedOutput, AReportThatCannotBeWrittenStopsTheTool) {
    const ToolFolder folder("report-full");
    const ToolRun run = folder.Convert("--vcard --report /dev/full", "TEL:45 67 89 01\r\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("\u00ab /dev/full \u00bb : \u00e9criture impossible"), std::string::npos) << run.err;
}

// A reader that has gone ends the converter as it ends any filter, by
// SIGPIPE, without a word; one who set SIGPIPE aside gets the write error.
struct PipeRow {
    const char* name;
    bool ignored;
    int signal;  // 0: an exit
    int status;
    std::string_view err;
};

class ClosedPipe : public testing::TestWithParam<PipeRow> {};

// The pipe's reader has gone before the converter writes a byte.
TEST_P(ClosedPipe, EndsTheConverterAsTheCallerAsked) {
    const PipeRow& row = GetParam();
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    ::close(pipe[0]);
    const ToolFolder folder(row.name);
    WriteFile(folder / "a.txt", "45 67 89 01\n");
    WriteFile(folder / "err", "");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder / "err").c_str(), O_WRONLY, 0);
    const std::string input = (folder / "a.txt").string();
    std::vector<char*> argv{const_cast<char*>("env"), const_cast<char*>(row.ignored ? "--ignore-signal=PIPE"
                                                                                    : "--default-signal=PIPE"),
                            const_cast<char*>("LC_ALL=C"), const_cast<char*>(TERNAVEL_CONVERT), const_cast<char*>(input.c_str()), nullptr};
    pid_t child;
    ASSERT_EQ(posix_spawnp(&child, "env", &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    int status;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, row.signal);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, row.status);
    EXPECT_EQ(ReadFile(folder / "err"), row.err);
}

INSTANTIATE_TEST_SUITE_P(Reader, ClosedPipe, testing::Values(
    PipeRow{"Gone", false, SIGPIPE, -1, ""},
    PipeRow{"GoneWithThePipeSignalIgnored", true, 0, 1,
            "ternavel-convert : la sortie standard : \u00e9criture impossible : Broken pipe\n"}), RowName{});

// The usual `| head -1`: the first line, then the shell's status for a pipe
// closed, 128 + SIGPIPE, and nothing said.
TEST(ReaderGone, AfterTheFirstLineEndsQuietly) {
    const ToolFolder folder("head");
    const ToolRun run = folder.Shell(
        "yes '45 67 89 01' | head -n 200000 > \"$D/many.txt\"\n"
        "{ \"$T\" \"$D/many.txt\"; echo \"status $?\" >&2; } | head -n 1\n");
    EXPECT_EQ(run.out, "05 45 67 89 01\n");
    EXPECT_EQ(run.err, "status 141\n");
}

// A standard descriptor closed by the caller stays unusable: no file the
// converter opens takes its number, so the text cannot land in the report, nor
// a message, nor a file read in place of the input.
class ClosedDescriptor : public testing::TestWithParam<ScriptRow> {};

TEST_P(ClosedDescriptor, IsAnErrorAndNoFileTakesItsPlace) {
    const ScriptRow& row = GetParam();
    const ToolFolder folder(row.name);
    WriteFile(folder / "lettre.txt", "Bonjour, appelez le 45 67 89 01.\n");
    WriteFile(folder / "c.vcf", "TEL:45 67 89 01\r\nTEL:20 12 34 56\r\n");
    const ToolRun run = folder.Shell(row.script);
    EXPECT_EQ(run.out, row.out);
    EXPECT_NE(run.err.find(row.errHas), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Standard, ClosedDescriptor, testing::Values(
    ScriptRow{"Output",
              "\"$T\" --text --report \"$D/rep.txt\" \"$D/lettre.txt\" >&-; echo \"status $?\"\n"
              "grep -c Bonjour \"$D/rep.txt\"\n",
              "status 1\n0\n", "la sortie standard : \u00e9criture impossible : Bad file descriptor"},
    ScriptRow{"Input", "\"$T\" --text \"$D/lettre.txt\" - <&-; echo \"status $?\"\n",
              "Bonjour, appelez le 05 45 67 89 01.\nstatus 1\n",
              "entr\u00e9e standard : lecture impossible : Bad file descriptor"},
    ScriptRow{"Error",
              "\"$T\" --report \"$D/rep.txt\" \"$D/missing.txt\" 2>&-; echo \"status $?\"\n"
              "grep -c impossible \"$D/rep.txt\"\n",
              "status 1\n0\n", ""}), RowName{});

TEST(FileNames, ReachTheTerminalQuotedWithTheirControlsEscaped) {
    const ToolFolder folder("names");
    const ToolRun run = folder.Shell("\"$T\" \"$D/$(printf 'a\\033[31mb\\nc')\"\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.find('\033'), std::string::npos);
    EXPECT_NE(run.err.find("/a\\x1B[31mb\\nc \u00bb : ouverture impossible"), std::string::npos) << run.err;
}

}  // namespace
