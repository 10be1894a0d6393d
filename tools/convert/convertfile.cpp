#include "convertfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "complaint.h"
#include "quoted.h"
#include "replacementfile.h"

namespace convert {
namespace {

class InputFile {
public:
    explicit InputFile(const std::string& name)
        : fd_(name == "-" ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~InputFile() {
        if (fd_ > STDIN_FILENO) ::close(fd_);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

std::string Shown(const std::string& name) { return name == "-" ? "entr\u00e9e standard" : Quoted(name); }

std::string EncodingFaultText(const LineReader& in) {
    switch (in.Fault()) {
        case EncodingFault::efNone: break;
        case EncodingFault::efUtf16WithoutMark:
            return "UTF-16 sans indicateur d'ordre des octets, que ce programme ne lit pas";
        case EncodingFault::efUtf32: return "UTF-32, que ce programme ne lit pas (UTF-8 ou UTF-16 attendu)";
        case EncodingFault::efBadUtf16:
            return "UTF-16 invalide apr\u00e8s " + std::to_string(in.FaultOffset()) + " octets";
    }
    return {};
}

// Says what kept the conversion from its end; true when nothing did.
bool Judge(Outcome outcome, const std::string& name, const Options& options, const LineReader& in,
           Output& err) {
    switch (outcome) {
        case Outcome::ocConverted: return true;
        case Outcome::ocUnreadable:
            Complain(err, Shown(name) + " : lecture impossible : " + std::string(SystemError(in.Error())));
            break;
        case Outcome::ocBadEncoding:
            Complain(err, Shown(name) + " : lecture impossible : " + EncodingFaultText(in));
            break;
        case Outcome::ocNoSuchColumn:
            Complain(err, Shown(name) + " : pas de colonne " + Quoted(options.settings.column) +
                              " dans l'en-t\u00eate ; rien n'y est converti");
            break;
        case Outcome::ocColumnPastEnd:
            Complain(err, Shown(name) + " : pas de colonne " + options.settings.column +
                              ", aucune ligne n'en a autant ; rien n'y est converti");
            break;
    }
    return false;
}

FileResult ConvertInPlace(const std::string& name, int fd, const Options& options, Report& report,
                          Output& err) {
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        Complain(err, Quoted(name) + " : pas un fichier ordinaire, laiss\u00e9 tel quel");
        return FileResult::frTrouble;
    }
    const std::string untouched = " ; le fichier reste tel quel";
    try {
        ReplacementFile replacement(name);
        LineReader in(fd);
        const Outcome outcome = ConvertStream(options.settings, in, replacement.Out(), report);
        if (!Judge(outcome, name, options, in, err)) return FileResult::frTrouble;
        replacement.Commit(options.backupSuffix);
        return FileResult::frConverted;
    } catch (const ReplacementError& failed) {
        Complain(err, Quoted(name) + " : " + std::string(failed.step) + " impossible : " +
                          std::string(SystemError(failed.error)) + untouched);
    } catch (const WriteError& failed) {
        if (failed.Name() != Quoted(name)) throw;
        Complain(err, Quoted(name) + " : \u00e9criture impossible : " +
                          std::string(SystemError(failed.Error())) + untouched);
    }
    return FileResult::frStop;
}

}  // namespace

FileResult ConvertNamedFile(const std::string& name, const Options& options, Output& out,
                            Report& report, Output& err) {
    report.StartFile(name);
    const InputFile file(name);
    if (file.Fd() < 0) {
        const int error = errno;
        Complain(err, Shown(name) + " : ouverture impossible : " + std::string(SystemError(error)));
        return FileResult::frTrouble;
    }
    if (options.inPlace) return ConvertInPlace(name, file.Fd(), options, report, err);
    LineReader in(file.Fd());
    const Outcome outcome = ConvertStream(options.settings, in, out, report);
    return Judge(outcome, name, options, in, err) ? FileResult::frConverted : FileResult::frTrouble;
}

}  // namespace convert
