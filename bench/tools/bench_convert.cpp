// ternavel-convert as a user runs it, whole processes on generated files in
// a temporary folder: ten million numbers one a line against Python merely
// splitting and joining the same file, an address book of 100,000 contacts
// against those lines byte for byte, 200 MB of prose, and the peak memory of
// every run, a line of a gigabyte among them. Each time is the median of
// three runs. Output goes to /dev/null for the ratios, both sides alike, so
// that they measure the programs and not the disk's write-back, which on a
// shared machine varies from run to run; the same runs written to a file
// follow. Then every mode against cat copying its file, in pairs run side by
// side: written to a new file, as a user converts one (cat then copies
// within the kernel), and to /dev/null, where cat does nothing but read.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catratio.h"
#include "generatedfiles.h"
#include "processrun.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLines = 10'000'000;
constexpr std::size_t kContacts = 100'000;
constexpr std::size_t kRecords = 1'000'000;
constexpr std::size_t kProseBytes = 200'000'000;
constexpr std::size_t kLongLine = 1'000'000'000;
constexpr int kRuns = 3;
constexpr int kCatPairs = 5;

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "bench-convert-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    std::string operator/(const char* name) const { return (fs::path(path_) / name).string(); }
    bool Made() const { return !path_.empty(); }

private:
    std::string path_;
};

// The median of three runs by wall time; the peak memory is the highest.
ProcessRun Median(const std::vector<std::string>& argv, const std::string& in, const std::string& out) {
    std::vector<ProcessRun> runs;
    for (int i = 0; i < kRuns; ++i) runs.push_back(RunProcess(argv, in, out));
    double peak = 0;
    for (const ProcessRun& run : runs) peak = std::max(peak, run.peakMegabytes);
    std::sort(runs.begin(), runs.end(), [](const ProcessRun& a, const ProcessRun& b) { return a.seconds < b.seconds; });
    std::printf("  runs: %.3f %.3f %.3f s\n", runs[0].seconds, runs[1].seconds, runs[2].seconds);
    ProcessRun median = runs[kRuns / 2];
    median.peakMegabytes = peak;
    return median;
}

double Megabytes(const std::string& path) { return static_cast<double>(fs::file_size(path)) / 1e6; }

void Print(const char* what, const ProcessRun& run, double megabytes) {
    std::printf("%-36s %7.3f s wall, %7.3f s CPU, %7.1f MB/s, peak %5.1f MB, status %d\n", what,
                run.seconds, run.cpuSeconds, megabytes / run.seconds, run.peakMegabytes, run.status);
}

void PrintOverCat(const char* mode, const char* where, const CatRatio& ratio) {
    std::printf("%s mode time over cat%s: %.2f (pairs %.2f to %.2f; %.3f s against cat's %.3f s, status %d)\n",
                mode, where, ratio.ratio, ratio.lowest, ratio.highest, ratio.seconds, ratio.catSeconds,
                ratio.status);
}

// Each mode on its own file, against cat on the same file.
void OverCat(const std::string& tool, const std::string& lines, const std::string& book, const std::string& csv,
             const std::string& prose, const std::string& out) {
    struct Mode {
        const char* name;
        std::vector<std::string> argv;
        const std::string& file;
    };
    const Mode modes[] = {{"lines", {tool}, lines},
                          {"vcard", {tool, "--vcard"}, book},
                          {"csv", {tool, "--csv", "T\u00e9l\u00e9phone"}, csv},
                          {"text", {tool, "--text"}, prose}};
    std::printf("against cat on the same file, written to a file:\n");
    for (const Mode& mode : modes) PrintOverCat(mode.name, "", TimeOverCat(mode.argv, mode.file, out, kCatPairs));
    std::printf("against cat on the same file, written to /dev/null:\n");
    for (const Mode& mode : modes)
        PrintOverCat(mode.name, ", to /dev/null", TimeOverCat(mode.argv, mode.file, "", kCatPairs));
}

}  // namespace

int main() {
    const TemporaryFolder folder;
    if (!folder.Made()) {
        std::perror("bench_convert: temporary folder");
        return 1;
    }
    const std::string lines = folder / "numbers.txt";
    const std::string book = folder / "contacts.vcf";
    const std::string csv = folder / "contacts.csv";
    const std::string prose = folder / "prose.txt";
    const std::string out = folder / "out";
    const std::string script = folder / "splitjoin.py";
    WriteNumberLines(lines, kLines);
    WriteAddressBook(book, kContacts);
    WriteContactsCsv(csv, kRecords);
    WriteProse(prose, kProseBytes);
    std::ofstream(script) << "import sys\n"
                             "data = sys.stdin.buffer.read()\n"
                             "sys.stdout.buffer.write(b\"\\n\".join(data.split(b\"\\n\")))\n";
    // What was generated reaches the disk now, not while the runs are timed.
    ::sync();
    const std::string tool = TERNAVEL_CONVERT;
    std::printf("numbers: %zu lines, %.1f MB; address book: %zu contacts, %.1f MB\n", kLines, Megabytes(lines),
                kContacts, Megabytes(book));

    const std::string none;  // /dev/null
    const ProcessRun python = Median({"python3", script}, lines, none);
    Print("python3 split and join", python, Megabytes(lines));
    const ProcessRun perLine = Median({tool}, lines, none);
    Print("ternavel-convert (--lines)", perLine, Megabytes(lines));
    const ProcessRun national = Median({tool, "--format", "national"}, lines, none);
    Print("ternavel-convert --format national", national, Megabytes(lines));
    const ProcessRun vcard = Median({tool, "--vcard"}, book, none);
    Print("ternavel-convert --vcard", vcard, Megabytes(book));
    const ProcessRun table = Median({tool, "--csv", "T\u00e9l\u00e9phone"}, csv, none);
    Print("ternavel-convert --csv", table, Megabytes(csv));
    const ProcessRun text = Median({tool, "--text"}, prose, none);
    Print("ternavel-convert --text", text, Megabytes(prose));
    const ProcessRun longLine = RunProcessFed({tool}, '7', kLongLine);
    Print("ternavel-convert, a line of 1 GB", longLine, kLongLine / 1e6);
    const ProcessRun longVcard = RunProcessFed({tool, "--vcard"}, ' ', kLongLine);
    Print("ternavel-convert --vcard, 1 GB line", longVcard, kLongLine / 1e6);
    std::printf("written to a file:\n");
    const ProcessRun pythonToFile = Median({"python3", script}, lines, out);
    Print("python3 split and join", pythonToFile, Megabytes(lines));
    const ProcessRun perLineToFile = Median({tool}, lines, out);
    Print("ternavel-convert (--lines)", perLineToFile, Megabytes(lines));
    std::printf("convert ratio over python split-join, written to a file: %.2f\n",
                pythonToFile.seconds / perLineToFile.seconds);

    if (python.status != 0) std::printf("python3 did not run: no ratio over it\n");
    std::printf("ternavel-convert: %.1f million lines per second\n", kLines / perLine.seconds / 1e6);
    std::printf("convert ratio over python split-join: %.2f\n", python.seconds / perLine.seconds);
    const double vcardPerByte = vcard.seconds / Megabytes(book);
    const double linesPerByte = perLine.seconds / Megabytes(lines);
    std::printf("vcard time per byte over lines: %.2f\n", vcardPerByte / linesPerByte);
    double peak = 0;
    for (const ProcessRun& run : {perLine, national, vcard, table, text, longLine, longVcard, perLineToFile})
        peak = std::max(peak, run.peakMegabytes);
    std::printf("convert peak memory MB: %.1f\n", peak);
    std::printf("text mode MB/s: %.1f\n", Megabytes(prose) / text.seconds);
    OverCat(tool, lines, book, csv, prose, out);
    return 0;
}
