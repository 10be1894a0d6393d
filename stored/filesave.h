#pragma once
#include <string>
#include <vector>

#include "changelist.h"
#include "fileidentity.h"

namespace convert {

// Where the chosen changes of a preview go: back into the file they came
// from, or into another (a copy), which is made or replaced.
struct SaveRequest {
    std::string source;
    FileIdentity previewed;    // the source as it was read for the preview
    std::string target;        // empty: the source itself
    std::string backupSuffix;  // empty: no backup of the file replaced
};

struct SaveResult {
    bool saved = false;
    std::string backup;   // the backup's name, when one was kept
    std::string message;  // when not saved: why, in French, and that nothing changed
};

// Writes the source with its chosen changes in the target's place, as
// ReplacementFile does: whole and on disk, or not at all. Refused, with
// the files left as they were, when the source is not as it was previewed
// or changes meanwhile.
SaveResult SaveChosenChanges(const SaveRequest& request, const ChangeList& list, const std::vector<bool>& chosen);

}  // namespace convert
