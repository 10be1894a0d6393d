#pragma once
// One program run whole, as a user meets it: wall time from start to exit,
// its CPU time and its peak resident memory.
#include <string>
#include <vector>

struct ProcessRun {
    int status;
    double seconds;
    double cpuSeconds;
    double peakMegabytes;
};

// Runs argv with standard input and output from and to the files named
// (empty: /dev/null), standard error to /dev/null. The output is a new file,
// the last one removed before the clock starts.
ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& in, const std::string& out);

// Runs argv with standard input fed from this process: `bytes` bytes of
// `fill`, then a newline.
ProcessRun RunProcessFed(const std::vector<std::string>& argv, char fill, std::size_t bytes);
