#pragma once
// Each benchmark in a child process of its own, so that no benchmark runs in
// an allocator or a cache another one has warmed. The parent starts this
// same program with the benchmark's name in TERNAVEL_BENCH_CHILD; the child
// sets up what that benchmark needs and runs it alone.
#include <map>
#include <string>

#include "childprocess.h"

// In a child: the name of the benchmark to run; empty in the parent.
std::string BenchChildName();
// In a child, once its benchmarks are registered: runs the one named and
// prints "name time-in-ns" (the median of its repetitions) to standard
// output, then each counter it set as "counter value".
void RunChildBenchmark(int& argc, char** argv);

struct TChildFigures {
    double ns = 0;  // median time per iteration
    std::map<std::string, double> counters;
};

// In the parent: the figures of benchmark name run in a child with env.
// Ends the program when the child fails.
TChildFigures RunInChild(const std::string& name, const TEnvironment& env);
// The environment of the headless platform's children.
TEnvironment OffscreenEnvironment();
