// A file opened in the window until its preview is complete, as a user meets
// it, against the converter converting the same file: a generated address
// book of 100,000 contacts, the probe (the real program, the file opened as
// the Fichier button opens it) in pairs with ternavel-convert --vcard to
// /dev/null, run in turn so that a burst of load on the shared machine moves
// a pair rather than one side. Offscreen, and under a virtual X server of the
// benchmark's own while a watchdog pings the main window every 10 ms. Prints
// the time of each, their ratio, the slowest answer to a ping during the
// preview, and the window's peak memory for the file over its own peak
// before the opening. Figures only; nothing here fails on a time.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/childprocess.h"
#include "support/median.h"
#include "support/xvfbserver.h"
#include "tools/generatedfiles.h"
#include "tools/processrun.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kContacts = 100'000;
constexpr int kPairs = 7;

// A line a child writes, read byte by byte so that nothing after it is taken.
std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

struct TPreviewRun {
    double ms = 0;            // from the opening to the complete preview
    double wholeMs = 0;       // from the program's start
    double extraMb = 0;       // peak memory over the idle window's
    double slowestPingMs = -1;
};

// The watchdog on the window, until stopped; what it printed.
class TPings {
public:
    TPings(const std::string& window, const TEnvironment& env) {
        if (pipe2(out_, O_CLOEXEC) != 0) std::exit(2);
        pid_ = StartChild(TERNAVEL_PINGWATCH, {window, "10", "5000"}, env, {{out_[1], STDOUT_FILENO}});
        close(out_[1]);
    }
    double StopSlowest() {
        kill(pid_, SIGTERM);
        const std::string said = ReadLine(out_[0]);
        close(out_[0]);
        waitpid(pid_, nullptr, 0);
        const std::size_t at = said.find("slowest ");
        return at == std::string::npos ? -1 : std::atof(said.c_str() + at + 8);
    }

private:
    pid_t pid_;
    int out_[2];
};

TPreviewRun RunProbe(const std::string& file, const TEnvironment& env, bool ping) {
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) std::exit(2);
    const std::string probe = (fs::path(SelfPath()).parent_path() / "ternavel_filepreviewprobe").string();
    const Clock::time_point started = Clock::now();
    const pid_t pid = StartChild(probe, {file}, env, {{in[0], STDIN_FILENO}, {out[1], STDOUT_FILENO}});
    close(in[0]);
    close(out[1]);
    const std::string window = ReadLine(out[0]).substr(std::strlen("window "));
    const double startMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    std::optional<TPings> pings;
    if (ping) {
        pings.emplace(window, env);
        usleep(300'000);  // the watchdog connected and pinging
    }
    [[maybe_unused]] const ssize_t go = write(in[1], "go\n", 3);
    close(in[1]);
    std::istringstream previewed(ReadLine(out[0]));
    close(out[0]);
    TPreviewRun run;
    std::string word;
    double idleKb = 0;
    double peakKb = 0;
    previewed >> word >> run.ms >> idleKb >> peakKb;
    if (pings) run.slowestPingMs = pings->StopSlowest();
    if (word != "previewed" || !ChildSucceeded(pid)) {
        std::fprintf(stderr, "the probe did not complete its preview\n");
        std::exit(2);
    }
    run.wholeMs = startMs + run.ms;
    run.extraMb = (peakKb - idleKb) / 1024.0;
    return run;
}

struct TFigures {
    std::vector<double> windowMs, wholeMs, toolMs, ratios, extraMb, pingMs;
};

TFigures Compare(const std::string& file, const TEnvironment& env, bool ping) {
    RunProbe(file, env, false);  // the file and the program in the cache for both
    TFigures figures;
    for (int pair = 0; pair < kPairs; ++pair) {
        const TPreviewRun window = RunProbe(file, env, ping);
        const ProcessRun tool = RunProcess({TERNAVEL_CONVERT, "--vcard", file}, "", "");
        const double toolMs = tool.seconds * 1000;
        figures.windowMs.push_back(window.ms);
        figures.wholeMs.push_back(window.wholeMs);
        figures.toolMs.push_back(toolMs);
        figures.ratios.push_back(window.ms / toolMs);
        figures.extraMb.push_back(window.extraMb);
        figures.pingMs.push_back(window.slowestPingMs);
    }
    return figures;
}

std::string Listed(const std::vector<double>& values, const char* format) {
    std::string text;
    char one[32];
    for (const double value : values) {
        std::snprintf(one, sizeof one, format, value);
        if (!text.empty()) text += ' ';
        text += one;
    }
    return text;
}

void Print(const char* platform, const TFigures& figures, bool ping) {
    std::printf("%s, %d pairs:\n", platform, kPairs);
    std::printf("  opening to complete preview: %s ms (median %.0f)\n", Listed(figures.windowMs, "%.0f").c_str(),
                Median(figures.windowMs));
    std::printf("  ternavel FICHIER, start to complete preview: %s ms (median %.0f)\n",
                Listed(figures.wholeMs, "%.0f").c_str(), Median(figures.wholeMs));
    std::printf("  ternavel-convert --vcard to /dev/null: %s ms (median %.0f)\n", Listed(figures.toolMs, "%.0f").c_str(),
                Median(figures.toolMs));
    std::printf("  pairs' ratios: %s\n", Listed(figures.ratios, "%.2f").c_str());
    std::printf("file preview time over convert tool%s: %.2f\n", ping ? " under X11" : "", Median(figures.ratios));
    std::printf("file preview extra memory MB%s: %.1f (runs %s)\n", ping ? " under X11" : "", Median(figures.extraMb),
                Listed(figures.extraMb, "%.1f").c_str());
    if (ping)
        std::printf("interface ping during preview ms: %.0f (slowest of each run %s)\n",
                    *std::max_element(figures.pingMs.begin(), figures.pingMs.end()),
                    Listed(figures.pingMs, "%.0f").c_str());
}

}  // namespace

int main() {
    std::string pattern = (fs::temp_directory_path() / "bench-filepreview-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 2;
    const std::string file = (fs::path(pattern) / "carnet.vcf").string();
    WriteAddressBook(file, kContacts);
    std::printf("an address book of %zu contacts, %.1f MB\n", kContacts, static_cast<double>(fs::file_size(file)) / 1e6);
    Print("offscreen", Compare(file, {{"QT_QPA_PLATFORM", "offscreen"}}, false), false);
    {
        const TXvfbServer server;
        Print("X11 (Xvfb)", Compare(file, server.Environment(), true), true);
    }
    fs::remove_all(pattern);
    return 0;
}
