#include "changerecorder.h"

namespace convert {
namespace {

// The list made before the recorder that fills it.
struct BlockList {
    ChangeList list;
};

class BlockRecorder : private BlockList, public ChangeRecorder {
public:
    BlockRecorder() : ChangeRecorder(list) {}
    ChangeList& List() { return list; }
};

}  // namespace

std::unique_ptr<Observer> ChangeRecorder::NewBlockRecord() { return std::make_unique<BlockRecorder>(); }

// Only records this recorder made come back to it.
void ChangeRecorder::TakeBlockRecord(Observer& record) { list_->Append(std::move(static_cast<BlockRecorder&>(record).List())); }

}  // namespace convert
