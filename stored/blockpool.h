#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

#include "modesettings.h"
#include "observer.h"
#include "output.h"

namespace convert {

// Blocks of whole lines converted by worker threads and written in the order
// they were given. At most twice as many blocks as workers are held, so
// memory stays bounded.
class BlockPool {
public:
    BlockPool(const ModeSettings& settings, unsigned workers);
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // Whether a worker could be started at all.
    bool Working() const { return !workers_.empty(); }
    // Copies the block; writes the oldest first when the pool is full.
    void Submit(std::string_view block, std::uint64_t firstLine, Output& out, Observer& observer);
    // Writes every block given, in order.
    void Drain(Output& out, Observer& observer);

private:
    struct Event;
    struct Job;
    class Recorder;

    void Work();
    void WriteOldest(Output& out, Observer& observer);

    const ModeSettings& settings_;
    const std::size_t limit_;
    std::deque<std::unique_ptr<Job>> jobs_;  // in order
    std::queue<Job*> waiting_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace convert
