#pragma once
// Child processes for the benchmarks: a probe, a measurement or a server,
// started with some environment variables changed, so that it runs in a
// fresh process state and on the window system the parent chose.
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

using TEnvironment = std::vector<std::pair<std::string, std::string>>;
// Descriptors of the parent given to the child as (parent's, child's).
using TDescriptorCopies = std::vector<std::pair<int, int>>;

// Starts path with args (argv[0] excluded) in this process's environment
// changed by env. Ends the program when the child cannot be started.
pid_t StartChild(const std::string& path, const std::vector<std::string>& args, const TEnvironment& env,
                 const TDescriptorCopies& copies = {});
// Waits for pid; true when it exited with status 0.
bool ChildSucceeded(pid_t pid);
// This program's executable.
std::string SelfPath();
