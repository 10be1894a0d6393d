/*
 * Runs the whole reading of one file on a worker thread and hands its results over by posting
 * closures, each with its own copies or shared pointers. Read opens the file, settles kind and
 * column, then converts it with a TLister, which collects changes and posts them as batches at
 * intervals. The order of posts is the kind, the batches, then the end; a refused file goes
 * straight to the end.
 */
#include "previewreading.h"

#include <QFile>
#include <chrono>
#include <new>

#include "stored/changerecorder.h"
#include "stored/previewfile.h"

namespace {

using Clock = std::chrono::steady_clock;
// Often enough that the list grows as the file is read, seldom enough that
// showing it costs the interface thread little.
constexpr auto kBatchInterval = std::chrono::milliseconds(40);

// The batch being filled, made before the recorder that fills it.
struct TFilling {
    std::shared_ptr<convert::ChangeList> batch_ = std::make_shared<convert::ChangeList>();
};

// The order of the bases matters: they are built as listed, so batch_ exists when ChangeRecorder
// is given it. Swapped, the recorder would be handed a list through a pointer not yet made.
class TLister : private TFilling, public convert::ChangeRecorder {
public:
    TLister(TBackgroundWork& work, const TPreviewListener& listener)
        : ChangeRecorder(*batch_), work_(work), listener_(listener) {}

    void Progress(std::uint64_t read, std::uint64_t total) override {
        // The figures are kept even when no batch is due, because the last Send, made outside
        // Progress, reports them. After a batch at 0 ms, a call at 25 ms just stores them and one
        // at 45 ms sends.
        read_ = read;
        total_ = total;
        if (Clock::now() - sent_ >= kBatchInterval) Send();
    }
    bool Cancelled() const override { return work_.Stopping(); }

    void Send() {
        sent_ = Clock::now();
        auto batch = std::make_shared<convert::ChangeList>();
        // After the swap the local pointer holds the filled list and batch_ an empty one. The
        // recorder is moved to the new list before the post, so this thread no longer writes to a
        // list the interface thread may be reading.
        batch.swap(batch_);
        RecordTo(*batch_);
        work_.Post([listed = listener_.listed, batch, read = read_, total = total_] { listed(batch, read, total); });
    }

private:
    TBackgroundWork& work_;
    const TPreviewListener& listener_;
    Clock::time_point sent_ = Clock::now();
    std::uint64_t read_ = 0;
    std::uint64_t total_ = 0;
};

convert::ModeSettings Settings(const TPreviewRequest& request, const convert::FileKind& kind,
                               convert::InputMode mode, std::size_t column) {
    convert::ModeSettings settings;
    settings.mode = mode;
    settings.form = TERNAVEL_FORM_NATIONAL;
    settings.origin = request.origin;
    settings.delimiter = kind.delimiter;
    // A column beyond those found, or any column when none were found, falls back to "1": with 3
    // columns, indexes 0 to 2 are used and 3 is not.
    settings.column = column < kind.columns.size() ? convert::ColumnSetting(kind, column) : "1";
    return settings;
}

TPreviewEnd Read(TBackgroundWork& work, const TPreviewRequest& request, const TPreviewListener& listener) {
    const convert::PreviewFile file(QFile::encodeName(request.path).toStdString());
    TPreviewEnd end;
    // Taken before the refusal is looked at, so that the end carries the identity in that case
    // too.
    end.identity = file.Identity();
    if (!file.Refusal().empty()) {
        end.trouble = QString::fromStdString(file.Refusal());
        return end;
    }
    const convert::FileKind kind = file.Detect();
    // The user's choice wins over what was detected, separately for the kind and for the column.
    const convert::InputMode mode = request.mode.value_or(kind.mode);
    const std::size_t column = request.column.value_or(kind.column);
    work.Post([detected = listener.detected, kind, mode, column] { detected(kind, mode, column); });
    TLister lister(work, listener);
    std::string trouble;
    const convert::Outcome outcome = file.Convert(Settings(request, kind, mode, column), lister, trouble);
    // Sends what was gathered since the last interval, whatever the outcome; without it the final
    // rows and progress figures would be lost.
    lister.Send();
    end.whole = outcome == convert::Outcome::ocConverted;
    end.trouble = QString::fromStdString(trouble);
    return end;
}

}  // namespace

std::unique_ptr<TBackgroundWork> StartPreview(const TPreviewRequest& request, TPreviewListener listener) {
    // The work keeps its own request and listener, since the caller's may be gone while the thread
    // runs; TLister's reference to the listener relies on this copy.
    return std::make_unique<TBackgroundWork>([request, listener = std::move(listener)](TBackgroundWork& work) {
        TPreviewEnd end;
        try {
            end = Read(work, request, listener);
        } catch (const std::bad_alloc&) {
            // Read did not return, so end still has its defaults: whole is false and the identity
            // is unset. Batches already posted are not withdrawn.
            end.trouble = QStringLiteral("m\u00e9moire \u00e9puis\u00e9e : l'aper\u00e7u est incomplet");
        }
        // Outside the try block, so the end is posted after a shortage of memory as well as after
        // a normal return.
        work.Post([finished = listener.finished, end] { finished(end); });
    });
}
