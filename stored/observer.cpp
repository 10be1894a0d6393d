/*
 * Records a block's events by default and tells them again later; the cast needs a RecordedEvents,
 * so an observer with another kind of record must override both methods.
 */
#include "observer.h"

#include "recordedevents.h"

namespace convert {

std::unique_ptr<BlockRecord> Observer::NewBlockRecord() { return std::make_unique<RecordedEvents>(); }

void Observer::TakeBlockRecord(BlockRecord& record) { static_cast<const RecordedEvents&>(record).Tell(*this); }

}  // namespace convert
