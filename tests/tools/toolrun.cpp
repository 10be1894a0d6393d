#include "toolrun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

ToolFolder::ToolFolder(std::string_view name)
    : path_(fs::path(testing::TempDir()) / ("ternavel-convert-" + std::to_string(getpid()) + "-" + std::string(name))) {
    fs::remove_all(path_);
    fs::create_directories(path_ / "run");
}

ToolFolder::~ToolFolder() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

ToolRun ToolFolder::Shell(std::string_view script, std::string_view input) const {
    const fs::path run = path_ / "run";
    WriteFile(run / "script", script);
    WriteFile(run / "in", input);
    // The system's texts in English, unless a test asks for another language.
    const std::string command = "LC_ALL=C T='" TERNAVEL_CONVERT "' D='" + path_.string() + "' sh " +
                                (run / "script").string() + " <" + (run / "in").string() + " >" +
                                (run / "out").string() + " 2>" + (run / "err").string();
    const int status = std::system(command.c_str());
    const int exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return {exit, ReadFile(run / "out"), ReadFile(run / "err")};
}

ToolRun ToolFolder::Convert(std::string_view arguments, std::string_view input) const {
    return Shell("exec \"$T\" " + std::string(arguments) + "\n", input);
}
