/*
 * Runs a real conversion on a file but throws its output away, so that what it would do reaches
 * the caller through the observer, the outcome and the trouble text. The constructor opens the
 * file and notes a refusal if it cannot be used; Detect() and Convert() then work on that same
 * descriptor.
 */
#include "previewfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "convertstream.h"
#include "linereader.h"
#include "outcometext.h"
#include "output.h"
#include "systemerror.h"

namespace convert {
namespace {

// Enough of the start to tell a file's kind and its columns.
constexpr std::size_t kStartBytes = 64 * 1024;

class Discarded : public ByteSink {
public:
    void Take(std::string_view) override {}
};

}  // namespace

PreviewFile::PreviewFile(const std::string& path) : path_(path), file_(path) {
    // Saved before another call can change it: if file_ could not open, this is the reason.
    const int error = errno;
    struct stat status {};
    if (file_.Fd() < 0) {
        refusal_ = "ouverture impossible : " + std::string(FrenchSystemError(error));
    } else if (::fstat(file_.Fd(), &status) != 0) {
        refusal_ = "lecture impossible : " + std::string(FrenchSystemError(errno));
    } else if (!S_ISREG(status.st_mode)) {
        refusal_ = "pas un fichier ordinaire";
    }
    identity_ = FileIdentity::Of(status);
}

// pread leaves the descriptor's position where it was, so that looking at the start takes nothing
// from a Convert() that follows.
FileKind PreviewFile::Detect() const {
    std::string start(kStartBytes, '\0');
    std::size_t got = 0;
    for (ssize_t read = 1; read > 0 && got < start.size(); got += static_cast<std::size_t>(read)) {
        do read = ::pread(file_.Fd(), start.data() + got, start.size() - got, static_cast<off_t>(got));
        while (read < 0 && errno == EINTR);
        // Leaves before the loop adds read to got: a -1 cast to std::size_t would spoil the count.
        if (read <= 0) break;
    }
    start.resize(got);
    // A path without '/' is its own name, as npos + 1 is 0.
    return DetectFileKind(path_.substr(path_.rfind('/') + 1), start, got < kStartBytes);
}

Outcome PreviewFile::Convert(const ModeSettings& settings, Observer& observer, std::string& trouble) const {
    LineReader in(file_.Fd());
    Discarded discarded;
    Output out(discarded, path_);
    const Outcome outcome = ConvertStream(settings, in, out, observer);
    trouble = OutcomeText(outcome, in, settings.column, FrenchSystemError);
    return outcome;
}

}  // namespace convert
