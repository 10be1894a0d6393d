/*
 * Starts a program with posix_spawn and collects its exit status. StartChild first builds the
 * argument and environment strings, then the pointer arrays over them, and adds one dup2 for each
 * descriptor pair. The pid it returns must be waited for once, by ChildSucceeded or by the caller.
 */
#include "childprocess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace {

std::vector<std::string> ChangedEnvironment(const TEnvironment& env) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string current = *entry;
        bool replaced = false;
        // The '=' belongs to the comparison: changing DISPLAY must not drop a variable named
        // DISPLAY_MODE.
        for (const auto& [name, value] : env) replaced = replaced || current.rfind(name + '=', 0) == 0;
        if (!replaced) entries.push_back(current);
    }
    for (const auto& [name, value] : env) entries.push_back(name + '=' + value);
    return entries;
}

// The pointers lead into the strings themselves, which must stay alive and unchanged until the
// spawn has returned. The closing null marks the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

pid_t StartChild(const std::string& path, const std::vector<std::string>& args, const TEnvironment& env,
                 const TDescriptorCopies& copies) {
    std::vector<std::string> argStrings{path};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = ChangedEnvironment(env);
    std::vector<char*> argv = Pointers(argStrings);
    std::vector<char*> envp = Pointers(envStrings);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const auto& [from, to] : copies) posix_spawn_file_actions_adddup2(&actions, from, to);
    // Descriptors are opened close-on-exec; dup2 clears that on the copy.
    pid_t pid = 0;
    // The path is used as given, without a search of PATH. Errors come back as the return value,
    // not in errno, which is why strerror gets failed.
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::fprintf(stderr, "cannot start %s: %s\n", path.c_str(), std::strerror(failed));
        std::exit(2);
    }
    return pid;
}

bool ChildSucceeded(pid_t pid) {
    int status = 0;
    // The exit code has a meaning only after WIFEXITED; a child killed by a signal counts as
    // failed.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string SelfPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }
