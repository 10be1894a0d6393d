/*
 * Checks that the report would not land in an input or in standard output, then opens and closes
 * its file. ReportClash has to run before a ReportTarget is built, since O_TRUNC in the
 * constructor empties an existing file at once. Close reports a failed close by throwing; the
 * destructor ignores one.
 */
#include "reporttarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "stored/quoted.h"

namespace convert {
namespace {

bool Same(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool IsRead(const std::string& file, const struct stat& report) {
    struct stat input;
    const int got = file == "-" ? ::fstat(STDIN_FILENO, &input) : ::stat(file.c_str(), &input);
    return got == 0 && Same(input, report);
}

}  // namespace

std::string ReportClash(const Options& options) {
    struct stat report;
    // A report file that does not exist yet fails stat and can clash with nothing.
    if (options.report.empty() || ::stat(options.report.c_str(), &report) != 0 || S_ISCHR(report.st_mode)) return {};
    const std::string named = "--report " + Quoted(options.report) + " : ";
    for (const std::string& file : options.files)
        if (IsRead(file, report)) return named + "ce fichier est aussi \u00e0 convertir ; rien n'est \u00e9crit";
    struct stat output;
    if (::fstat(STDOUT_FILENO, &output) == 0 && Same(output, report))
        return named + "la sortie standard y va d\u00e9j\u00e0 ; rien n'est \u00e9crit";
    return {};
}

ReportTarget::ReportTarget(const std::string& name, bool verbose, Output& err) : verbose_(verbose), err_(err) {
    if (name.empty()) return;
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ >= 0) file_.emplace(fd_, Quoted(name));
}

ReportTarget::~ReportTarget() {
    if (fd_ >= 0) ::close(fd_);
}

void ReportTarget::Close() {
    if (!file_) return;
    file_->Flush();
    const int fd = fd_;
    // Cleared before close, so that the destructor does not close the same number again when this
    // throws.
    fd_ = -1;
    if (::close(fd) != 0) throw WriteError(file_->Name(), errno);
}

}  // namespace convert
