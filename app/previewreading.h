#pragma once
// A file read for its preview on a thread of its own: its kind found, then
// every change and number left told in batches, with how much was read, so
// that the interface thread only shows them; the reading stops between two
// lines when its work goes.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "backgroundwork.h"
#include "stored/changelist.h"
#include "stored/fileidentity.h"
#include "stored/filekind.h"

struct TPreviewRequest {
    QString path;
    std::optional<convert::InputMode> mode;  // none: the one found
    std::optional<std::size_t> column;       // of a CSV file; none: the one found
    std::uint8_t origin;
};

struct TPreviewEnd {
    bool whole = false;  // read to its end
    QString trouble;     // why not, in French
    convert::FileIdentity identity;
};

// Told on the interface thread: once what the file holds and how it is read,
// then batches as they come, then once the end.
struct TPreviewListener {
    std::function<void(const convert::FileKind& kind, convert::InputMode mode, std::size_t column)> detected;
    std::function<void(std::shared_ptr<const convert::ChangeList> batch, std::uint64_t read, std::uint64_t total)>
        listed;
    std::function<void(const TPreviewEnd& end)> finished;
};

std::unique_ptr<TBackgroundWork> StartPreview(const TPreviewRequest& request, TPreviewListener listener);
