/*
 * Runs a command as a child process and measures its wall time, CPU time and peak memory. Input
 * comes from a file or, for a line too long to be worth storing, through a pipe the parent fills.
 * Either way the redirections are prepared first, the clock starts just before Spawn, and Wait
 * collects the figures. A child that could not be started gives status -1 and zeros.
 */
#include "processrun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t Spawn(const std::vector<std::string>& argv, posix_spawn_file_actions_t& actions) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) return -1;
    return pid;
}

ProcessRun Wait(pid_t pid, Clock::time_point start) {
    if (pid < 0) return {-1, 0, 0, 0};
    int status = 0;
    rusage usage{};
    // Gives this child's usage; getrusage with RUSAGE_CHILDREN would give the highest peak of all
    // children so far.
    wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const auto cpu = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    // A child killed by signal 9 reports 137, as in a shell. Linux counts ru_maxrss in KiB, hence
    // the 1024.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), seconds,
            cpu(usage.ru_utime) + cpu(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

}  // namespace

ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& in, const std::string& out) {
    // Truncating the last run's output would charge this run with freeing
    // the pages another program wrote.
    if (!out.empty()) ::unlink(out.c_str());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.empty() ? "/dev/null" : in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.empty() ? "/dev/null" : out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(argv, actions);
    posix_spawn_file_actions_destroy(&actions);
    return Wait(pid, start);
}

ProcessRun RunProcessFed(const std::vector<std::string>& argv, char fill, std::size_t bytes) {
    int pipe[2];
    if (::pipe(pipe) != 0) return {-1, 0, 0, 0};
    // A child that exits early then makes write fail, which ends the loop below, instead of
    // killing this program.
    std::signal(SIGPIPE, SIG_IGN);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[0], STDIN_FILENO);
    // With its own copy of the write end open, the child would never see the end of its input.
    posix_spawn_file_actions_addclose(&actions, pipe[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(argv, actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[0]);
    const std::string chunk(1 << 20, fill);
    for (std::size_t sent = 0; sent < bytes && pid >= 0;) {
        // A write may take less than it was offered, so only what it took is counted.
        const ssize_t wrote = ::write(pipe[1], chunk.data(), std::min(chunk.size(), bytes - sent));
        if (wrote <= 0) break;
        sent += static_cast<std::size_t>(wrote);
    }
    [[maybe_unused]] const ssize_t end = ::write(pipe[1], "\n", 1);
    ::close(pipe[1]);
    // The write end must be closed by now, or child and parent would wait for each other.
    return Wait(pid, start);
}
