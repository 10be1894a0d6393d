/*
 * Gathers the numbers of one block in a list of its own, then moves that list to the end of the
 * recorder's current one. The order of the TakeBlockRecord calls is therefore the order of the
 * blocks in the result.
 */
#include "changerecorder.h"

#include "blockrecord.h"

namespace convert {
namespace {

class BlockRecorder : public BlockRecord {
public:
    void Rewritten(const Rewrite& rewrite) override { list_.AddChange(rewrite); }
    void Unconverted(std::uint64_t line, std::string_view text, Reason why) override { list_.AddLeft(line, text, why); }
    void Cut(std::uint64_t, std::uint64_t) override {}
    void Clear() override { list_.Clear(); }
    ChangeList& List() { return list_; }

private:
    ChangeList list_;
};

}  // namespace

std::unique_ptr<BlockRecord> ChangeRecorder::NewBlockRecord() { return std::make_unique<BlockRecorder>(); }

// Only records this recorder made come back to it.
void ChangeRecorder::TakeBlockRecord(BlockRecord& record) { list_->Append(std::move(static_cast<BlockRecorder&>(record).List())); }

}  // namespace convert
