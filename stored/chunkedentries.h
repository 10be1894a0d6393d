#pragma once
#include <cstddef>
#include <vector>

namespace convert {

// Entries in chunks of a fixed count, each allocated once: a list of
// hundreds of thousands grows without copying itself, in few allocations.
template <typename Entry>
class ChunkedEntries {
public:
    static constexpr std::size_t kChunk = 1024;

    std::size_t size() const { return size_; }
    const Entry& operator[](std::size_t index) const { return chunks_[index / kChunk][index % kChunk]; }
    void push_back(const Entry& entry) {
        if (size_ % kChunk == 0 && size_ / kChunk == chunks_.size()) chunks_.emplace_back().reserve(kChunk);
        chunks_[size_ / kChunk].push_back(entry);
        ++size_;
    }
    // The first chunk's memory serves again.
    void clear() {
        if (chunks_.size() > 1) chunks_.resize(1);
        if (!chunks_.empty()) chunks_.front().clear();
        size_ = 0;
    }
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (const std::vector<Entry>& chunk : chunks_)
            for (const Entry& entry : chunk) visit(entry);
    }

private:
    std::vector<std::vector<Entry>> chunks_;
    std::size_t size_ = 0;
};

}  // namespace convert
