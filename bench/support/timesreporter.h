#pragma once
// A console reporter that also keeps each benchmark's adjusted real time per
// iteration, by benchmark name, for the ratios printed after the run.
// Colours only on a terminal, so that logs of the figures stay plain.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class TTimesReporter : public benchmark::ConsoleReporter {
public:
    TTimesReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // Time per iteration in the reporter's unit (ns), 0 for a name not run.
    double Time(const std::string& name) const {
        const auto found = times_.find(name);
        return found == times_.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> times_;
};

// Runs the benchmarks the command line selects, reporting to reporter.
inline void RunBenchmarks(int& argc, char** argv, TTimesReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

// Prints "label: ratio" of name's time over base's, when base was run.
inline void PrintRatio(const TTimesReporter& reporter, const char* label, const std::string& name,
                       const std::string& base) {
    if (reporter.Time(base) > 0) std::printf("%s: %.2f\n", label, reporter.Time(name) / reporter.Time(base));
}

// Runs the benchmarks, then prints the ratio of name over base.
inline void RunBenchmarks(int& argc, char** argv, const char* label, const std::string& name,
                          const std::string& base) {
    TTimesReporter reporter;
    RunBenchmarks(argc, argv, reporter);
    PrintRatio(reporter, label, name, base);
}
