#include "convertfile.h"

#include <cerrno>

#include "complaint.h"
#include "stored/convertstream.h"
#include "stored/inputfile.h"
#include "stored/lockedfile.h"
#include "stored/outcometext.h"
#include "stored/quoted.h"
#include "stored/replacementfile.h"
#include "stored/systemerror.h"

namespace convert {
namespace {

constexpr const char* kUntouched = " ; le fichier reste tel quel";

std::string Shown(const std::string& name) { return name == "-" ? "entr\u00e9e standard" : Quoted(name); }

// Says what kept the conversion from its end; true when nothing did.
bool Judge(Outcome outcome, const std::string& name, const Options& options, const LineReader& in,
           Output& err) {
    if (outcome == Outcome::ocConverted) return true;
    Complain(err, Shown(name) + " : " + OutcomeText(outcome, in, options.settings.column, SystemError));
    return false;
}

// Why the file cannot be rewritten in place, or nothing.
std::string NotReplaceable(const LockedFile& file) {
    switch (file.Locked()) {
        case LockedFile::lsLocked: return {};
        case LockedFile::lsUnopened: return "ouverture impossible : " + std::string(SystemError(file.Error()));
        case LockedFile::lsNotRegular: return "pas un fichier ordinaire, laiss\u00e9 tel quel";
    }
    return {};
}

FileResult LeftAsItWas(Report& report, FileResult result) {
    report.FileLeft();
    return result;
}

FileResult ConvertInPlace(const std::string& name, const Options& options, Report& report, Output& err) {
    try {
        const LockedFile file(name);
        if (const std::string why = NotReplaceable(file); !why.empty()) {
            Complain(err, Quoted(name) + " : " + why);
            return FileResult::frTrouble;
        }
        ReplacementFile replacement(name, file.Status());
        LineReader in(file.Fd());
        const Outcome outcome = ConvertStream(options.settings, in, replacement.Out(), report);
        if (!Judge(outcome, name, options, in, err)) return LeftAsItWas(report, FileResult::frTrouble);
        replacement.Seal();
        if (!file.Unchanged()) {
            Complain(err, Quoted(name) + " : chang\u00e9 par un autre programme pendant la conversion" + kUntouched);
            return LeftAsItWas(report, FileResult::frTrouble);
        }
        replacement.Commit(options.backupSuffix);
        return FileResult::frConverted;
    } catch (const ReplacementError& failed) {
        Complain(err, Quoted(name) + " : " + std::string(failed.step) + " impossible : " +
                          std::string(SystemError(failed.error)) + kUntouched);
    } catch (const WriteError& failed) {
        if (failed.Name() != Quoted(name)) throw;
        Complain(err, Quoted(name) + " : \u00e9criture impossible : " +
                          std::string(SystemError(failed.Error())) + kUntouched);
    }
    return LeftAsItWas(report, FileResult::frStop);
}

}  // namespace

FileResult ConvertNamedFile(const std::string& name, const Options& options, Output& out,
                            Report& report, Output& err) {
    report.StartFile(name);
    if (options.inPlace) return ConvertInPlace(name, options, report, err);
    const InputFile file(name);
    if (file.Fd() < 0) {
        const int error = errno;
        Complain(err, Shown(name) + " : ouverture impossible : " + std::string(SystemError(error)));
        return FileResult::frTrouble;
    }
    LineReader in(file.Fd());
    const Outcome outcome = ConvertStream(options.settings, in, out, report);
    return Judge(outcome, name, options, in, err) ? FileResult::frConverted : FileResult::frTrouble;
}

}  // namespace convert
