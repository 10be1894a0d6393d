/*
 * Holds both ends of a benchmark run in a child process. RunInChild starts this same executable
 * with the benchmark's name in the environment and its standard output on a pipe; there
 * RunChildBenchmark runs the named benchmark and TMedianReporter prints the figures. The parent
 * then parses that text, so the printed format and the parser must change together.
 */
#include "childbench.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

constexpr const char* kChildVariable = "TERNAVEL_BENCH_CHILD";
constexpr int kRepetitions = 5;

// Prints the median run of each benchmark and its counters, nothing else.
class TMedianReporter final : public benchmark::BenchmarkReporter {
public:
    // Returning false would tell the library not to run the benchmarks.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            std::printf("%s %.0f\n", run.run_name.function_name.c_str(), run.GetAdjustedRealTime());
            for (const auto& [name, counter] : run.counters) std::printf("  %s %.1f\n", name.c_str(), counter.value);
        }
        std::fflush(stdout);
    }
};

}  // namespace

std::string BenchChildName() {
    const char* name = std::getenv(kChildVariable);
    return name ? name : "";
}

void RunChildBenchmark(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TMedianReporter reporter;
    // The pattern is anchored at both ends: "Draw" selects "Draw" and "Draw/8" but not "DrawText".
    benchmark::RunSpecifiedBenchmarks(&reporter, "^" + BenchChildName() + "(/|$)");
    benchmark::Shutdown();
}

TChildFigures RunInChild(const std::string& name, const TEnvironment& env) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) std::exit(2);
    TEnvironment childEnv = env;
    childEnv.emplace_back(kChildVariable, name);
    const pid_t pid = StartChild(SelfPath(),
                                 {"--benchmark_repetitions=" + std::to_string(kRepetitions),
                                  "--benchmark_report_aggregates_only=true"},
                                 childEnv, {{out[1], STDOUT_FILENO}});
    // While the parent held this end open, the read loop below would never see the end of the
    // pipe.
    close(out[1]);
    std::string report;
    char buffer[512];
    // Read to the end before waiting for the child: one blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    close(out[0]);
    std::istringstream words(report);
    std::string reported;
    TChildFigures figures;
    words >> reported >> figures.ns;
    // Names and values are split at white space, so a counter's name must not contain any.
    for (std::string counter; words >> counter;) words >> figures.counters[counter];
    // A child can exit with 0 without having run anything, hence the checks on the name and the
    // time.
    if (!ChildSucceeded(pid) || reported != name || figures.ns <= 0) {
        std::fprintf(stderr, "benchmark %s failed in its child:\n%s", name.c_str(), report.c_str());
        std::exit(2);
    }
    return figures;
}

TEnvironment OffscreenEnvironment() { return {{"QT_QPA_PLATFORM", "offscreen"}}; }
