#pragma once
#include <optional>
#include <string>

#include "options.h"
#include "stored/output.h"

namespace convert {

// Why the report may not go to the file --report names, or nothing: that
// file is one of those to read, or receives standard output already (the
// same file by device and inode, whatever the names and links). A terminal
// or /dev/null may take both, as nothing is lost there.
std::string ReportClash(const Options& options);

// Where the report's lines go: the report file, standard error when verbose,
// or nowhere.
class ReportTarget {
public:
    ReportTarget(const std::string& name, bool verbose, Output& err);
    ~ReportTarget();
    ReportTarget(const ReportTarget&) = delete;
    ReportTarget& operator=(const ReportTarget&) = delete;

    // False when the file could not be opened: errno says why.
    bool Opened() const { return fd_ >= 0; }
    Output* Out() { return file_ ? &*file_ : verbose_ ? &err_ : nullptr; }
    // Flushes the report file and closes it, whose close may still fail.
    void Close();

private:
    bool verbose_;
    Output& err_;
    int fd_ = -1;
    std::optional<Output> file_;
};

}  // namespace convert
