#pragma once
#include <string>

#include "fileidentity.h"
#include "filekind.h"
#include "inputfile.h"
#include "modesettings.h"
#include "observer.h"

namespace convert {

// A file opened to show what a conversion would change in it, without
// writing anything; it stays open, as it was when opened, while this lives.
class PreviewFile {
public:
    explicit PreviewFile(const std::string& path);

    // Why it cannot be read, in French, or nothing.
    const std::string& Refusal() const { return refusal_; }
    const FileIdentity& Identity() const { return identity_; }

    // What its name and first bytes say it holds.
    FileKind Detect() const;
    // Reads it whole as the settings convert it, telling the observer; the
    // French text of what kept it from its end goes to trouble.
    Outcome Convert(const ModeSettings& settings, Observer& observer, std::string& trouble) const;

private:
    std::string path_;
    InputFile file_;
    FileIdentity identity_;
    std::string refusal_;
};

}  // namespace convert
