/*
 * Saves a preview's chosen changes into the source or a copy. Save locks the source, compares it
 * with the previewed identity, writes a replacement, seals it, checks the source once more and
 * only then commits. Run turns replacement and write errors into refusals, which carry a French
 * message.
 */
#include "filesave.h"

#include <sys/stat.h>

#include "chosenchanges.h"
#include "lockedfile.h"
#include "outcometext.h"
#include "quoted.h"
#include "replacementfile.h"
#include "systemerror.h"

namespace convert {
namespace {

// Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is shown;
// "/tmp/a.csv" shows a.csv.
std::string Shown(const std::string& path) { return Quoted(path.substr(path.rfind('/') + 1)); }

// Device and inode are compared, so a link or another spelling of the path counts as the same
// file. When either stat fails, as for a copy not yet made, the answer is false.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat first;
    struct stat second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

class Saving {
public:
    Saving(const SaveRequest& request, const ChangeList& list, const std::vector<bool>& chosen)
        : request_(request), list_(list), chosen_(chosen),
          inPlace_(request.target.empty() || SameFile(request.target, request.source)),
          target_(inPlace_ ? request.source : request.target),
          untouched_(inPlace_ ? " ; le fichier reste tel quel" : " ; rien n'est enregistr\u00e9") {}

    SaveResult Run() {
        try {
            return Save();
        } catch (const ReplacementError& failed) {
            return Refused(Shown(target_) + " : " + std::string(failed.step) + " impossible : " +
                           std::string(FrenchSystemError(failed.error)));
        } catch (const WriteError& failed) {
            return Refused(Shown(target_) + " : \u00e9criture impossible : " +
                           std::string(FrenchSystemError(failed.Error())));
        }
    }

private:
    SaveResult Save() {
        const LockedFile file(request_.source);
        if (file.Locked() == LockedFile::lsUnopened)
            return Refused(Shown(request_.source) + " : ouverture impossible : " +
                           std::string(FrenchSystemError(file.Error())));
        // The lock alone is not enough: the source may have changed between the preview and the
        // lock.
        if (file.Locked() != LockedFile::lsLocked || !(FileIdentity::Of(file.Status()) == request_.previewed))
            return Changed("depuis l'aper\u00e7u");
        struct stat replaced = file.Status();
        // When saving in place, the locked file's status serves and stat is not called. A target
        // that does not exist yet gets the source's status instead.
        const bool exists = inPlace_ || ::stat(target_.c_str(), &replaced) == 0;
        ReplacementFile replacement(target_, exists ? replaced : file.Status());
        LineReader in(file.Fd());
        const Outcome outcome = WriteChosenChanges(in, list_, chosen_, replacement.Out());
        if (outcome == Outcome::ocCancelled) return Changed("depuis l'aper\u00e7u");
        if (outcome != Outcome::ocConverted)
            return Refused(Shown(request_.source) + " : " + OutcomeText(outcome, in, {}, FrenchSystemError));
        replacement.Seal();
        // Asked once the source has been read and before the commit, so that a change made
        // meanwhile refuses the save instead of being overwritten.
        if (!file.Unchanged()) return Changed("pendant l'enregistrement");
        SaveResult result;
        // A target that did not exist leaves nothing to back up, so the suffix is dropped.
        result.backup = replacement.Commit(exists ? request_.backupSuffix : std::string());
        result.saved = true;
        return result;
    }

    SaveResult Changed(std::string_view when) const {
        return Refused(Shown(request_.source) + " a \u00e9t\u00e9 chang\u00e9 par un autre programme " +
                       std::string(when));
    }

    // The ending says that nothing was changed, so this must not be used once Commit has returned.
    SaveResult Refused(std::string why) const {
        SaveResult result;
        result.message = std::move(why) + std::string(untouched_);
        return result;
    }

    const SaveRequest& request_;
    const ChangeList& list_;
    const std::vector<bool>& chosen_;
    // Must stay declared before target_ and untouched_, whose initialisers read it.
    const bool inPlace_;
    const std::string target_;
    const std::string_view untouched_;
};

}  // namespace

SaveResult SaveChosenChanges(const SaveRequest& request, const ChangeList& list, const std::vector<bool>& chosen) {
    return Saving(request, list, chosen).Run();
}

}  // namespace convert
