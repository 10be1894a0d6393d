#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <string>
#include <thread>
#include <vector>

#include "blockrecord.h"
#include "output.h"

namespace convert {

// A block of whole lines that a worker converts on its own: its bytes, where
// they lie, and what their conversion wrote and told.
class BlockJob {
public:
    // The input is a copy of the block's bytes (BlockPool::Copy).
    BlockJob(std::string input, std::uint64_t firstLine, std::uint64_t offset)
        : input_(std::move(input)), firstLine_(firstLine), offset_(offset) {}
    virtual ~BlockJob() = default;
    BlockJob(const BlockJob&) = delete;
    BlockJob& operator=(const BlockJob&) = delete;

    // In a worker: writes the conversion of the input to out and tells
    // observer of it.
    virtual void Convert(Output& out, Observer& observer) = 0;

    const std::string& Input() const { return input_; }
    std::uint64_t FirstLine() const { return firstLine_; }
    std::uint64_t Offset() const { return offset_; }
    // What the conversion wrote and told, to out and observer.
    void Deliver(Output& out, Observer& observer) const;

private:
    friend class BlockPool;
    // Converts into the worker's output over written, made here when it
    // is not, whose bytes the job then keeps.
    void Run(std::optional<Output>& out, std::string& written);

    std::string input_;
    std::uint64_t firstLine_;
    std::uint64_t offset_;
    std::string output_;
    std::unique_ptr<BlockRecord> record_;  // the observer's, for what the worker tells
    std::exception_ptr failure_;
    bool done_ = false;
};

// As many workers as the process has processors to run on, up to eight.
unsigned BlockWorkers();

// Blocks converted by worker threads and handed back in the order they were
// given, what each told recorded as the observer they are for keeps it. At
// most twice as many blocks as workers are held, so memory stays bounded.
class BlockPool {
public:
    BlockPool(unsigned workers, Observer& observer);
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // Whether a worker could be started at all.
    bool Working() const { return !workers_.empty(); }
    bool Full() const { return jobs_.size() >= limit_; }
    bool Empty() const { return jobs_.empty(); }
    // The bytes of a block to give a job, in a buffer used before: blocks
    // come and go, and memory taken and given back costs more than reuse.
    std::string Copy(std::string_view bytes);
    // Not when Full().
    void Submit(std::unique_ptr<BlockJob> job);
    // The oldest block, once converted; what the worker threw is thrown here.
    std::unique_ptr<BlockJob> TakeOldest();
    // A job taken and done with: its buffers serve again.
    void Recycle(std::unique_ptr<BlockJob> job);

private:
    void Work();
    std::string Spare();

    const std::size_t limit_;
    Observer& observer_;
    std::vector<std::string> spares_;
    std::vector<std::unique_ptr<BlockRecord>> records_;  // spare, emptied
    std::deque<std::unique_ptr<BlockJob>> jobs_;  // in order
    std::queue<BlockJob*> waiting_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace convert
