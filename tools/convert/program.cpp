#include "program.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <new>
#include <optional>

#include "complaint.h"
#include "convertfile.h"
#include "helptext.h"
#include "options.h"
#include "quoted.h"
#include "standarddescriptors.h"

namespace convert {
namespace {

constexpr int kTrouble = 1;
constexpr int kBadUsage = 2;

int WriteAlone(std::string_view text, Output& err) {
    Output out(STDOUT_FILENO, "la sortie standard");
    try {
        out.Write(text);
        out.Flush();
        return 0;
    } catch (const WriteError& failed) {
        Complain(err, failed.Name() + " : \u00e9criture impossible : " + std::string(SystemError(failed.Error())));
        return kTrouble;
    }
}

// The report file, or standard error.
class ReportTarget {
public:
    ReportTarget(const std::string& name, Output& err) : err_(err) {
        if (name.empty()) return;
        fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd_ >= 0) file_.emplace(fd_, Quoted(name));
    }
    ~ReportTarget() {
        if (fd_ >= 0) ::close(fd_);
    }
    ReportTarget(const ReportTarget&) = delete;
    ReportTarget& operator=(const ReportTarget&) = delete;

    bool Opened() const { return fd_ >= 0; }
    Output& Out() { return file_ ? *file_ : err_; }
    // Flushes the report file and closes it, whose close may still fail.
    void Close() {
        if (!file_) return;
        file_->Flush();
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) throw WriteError(file_->Name(), errno);
    }

private:
    Output& err_;
    int fd_ = -1;
    std::optional<Output> file_;
};

int Convert(const Options& options, Output& err) {
    ReportTarget target(options.report, err);
    if (!options.report.empty() && !target.Opened()) {
        Complain(err, Quoted(options.report) + " : ouverture impossible : " + std::string(SystemError(errno)));
        return kTrouble;
    }
    Output out(STDOUT_FILENO, "la sortie standard");
    Report report(target.Out());
    bool clean = true;
    try {
        for (const std::string& name : options.files) {
            const FileResult result = ConvertNamedFile(name, options, out, report, err);
            clean = clean && result == FileResult::frConverted;
            if (result == FileResult::frStop) break;
        }
        out.Flush();
        target.Close();
        err.Flush();
    } catch (const WriteError& failed) {
        Complain(err, failed.Name() + " : \u00e9criture impossible : " + std::string(SystemError(failed.Error())));
        return kTrouble;
    } catch (const std::bad_alloc&) {
        try {
            out.Flush();
            target.Close();
        } catch (const WriteError&) {
        }
        Complain(err, "m\u00e9moire \u00e9puis\u00e9e : ce qui a \u00e9t\u00e9 converti jusque-l\u00e0 est \u00e9crit, le reste ne l'est pas");
        return kTrouble;
    }
    return clean && !report.Troubled() ? 0 : kTrouble;
}

int Run(int argc, char** argv) {
    Output err(STDERR_FILENO, "l'erreur standard");
    const ParsedOptions parsed = ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        Complain(err, parsed.error + "\nEssayez \u00ab ternavel-convert --help \u00bb.");
        return kBadUsage;
    }
    if (parsed.options.help) return WriteAlone(kHelp, err);
    if (parsed.options.version) return WriteAlone(VersionText(), err);
    return Convert(parsed.options, err);
}

void SayAlone(std::string_view message) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message.data(), message.size());
}

}  // namespace

int RunConvert(int argc, char** argv) {
    if (!OccupyClosedStandardDescriptors()) {
        SayAlone("ternavel-convert : /dev/null ne peut tenir la place d'un descripteur standard ferm\u00e9\n");
        return kTrouble;
    }
    // The system's error texts in the user's language; nothing else depends on the locale.
    std::setlocale(LC_MESSAGES, "");
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // Before anything was converted: there is not even room for standard error's buffer.
        SayAlone("ternavel-convert : m\u00e9moire \u00e9puis\u00e9e\n");
        return kTrouble;
    } catch (const std::exception& failure) {
        // Caught, so that the stack unwinds and a temporary file goes with it.
        SayAlone("ternavel-convert : erreur inattendue : ");
        SayAlone(failure.what());
        SayAlone("\n");
        return kTrouble;
    } catch (...) {
        SayAlone("ternavel-convert : erreur inattendue\n");
        return kTrouble;
    }
}

}  // namespace convert
