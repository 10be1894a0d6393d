#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "changelist.h"
#include "observer.h"

namespace convert {

// Keeps what a conversion tells of numbers in a list of changes: every
// number written anew and every number left, with why.
class ChangeRecorder : public Observer {
public:
    explicit ChangeRecorder(ChangeList& list) : list_(&list) {}
    // What is told from now on goes to this list.
    void RecordTo(ChangeList& list) { list_ = &list; }

    void Rewritten(const Rewrite& rewrite) override { list_->AddChange(rewrite); }
    void Unconverted(std::uint64_t line, std::string_view text, Reason why) override {
        list_->AddLeft(line, text, why);
    }
    void Cut(std::uint64_t, std::uint64_t) override {}

    // A worker's block goes into a list of its own, taken whole.
    std::unique_ptr<BlockRecord> NewBlockRecord() override;
    void TakeBlockRecord(BlockRecord& record) override;

private:
    ChangeList* list_;
};

}  // namespace convert
