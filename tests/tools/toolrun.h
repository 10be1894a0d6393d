#pragma once
// Runs the built converter as a user would, through the shell, in a folder
// of its own that is removed afterwards.
#include <filesystem>
#include <string>
#include <string_view>

struct ToolRun {
    int status;  // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// A case that runs a shell script: what it prints, and a text its standard
// error holds ("" for any).
struct ScriptRow {
    const char* name;
    std::string_view script;
    std::string_view out;
    std::string_view errHas;
};

class ToolFolder {
public:
    explicit ToolFolder(std::string_view name);
    ~ToolFolder();
    ToolFolder(const ToolFolder&) = delete;
    ToolFolder& operator=(const ToolFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // `script` is shell text in which $T stands for the converter and $D for
    // this folder, run in the C locale; input is its standard input.
    ToolRun Shell(std::string_view script, std::string_view input = {}) const;
    // ternavel-convert with the arguments ($D for the folder).
    ToolRun Convert(std::string_view arguments, std::string_view input = {}) const;

private:
    std::filesystem::path path_;
};
