#include "blockpool.h"

#include <algorithm>
#include <system_error>

namespace convert {
namespace {

constexpr unsigned kMostWorkers = 4;

}  // namespace

unsigned BlockWorkers() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers); }

void BlockJob::Deliver(Output& out, Observer& observer) const {
    out.Write(output_);
    events_.Tell(observer);
}

void BlockJob::Run() {
    try {
        // Room for the block written anew, which is rarely twice as long.
        output_.reserve(2 * input_.size());
        Output out(output_);
        Convert(out, events_);
        out.Flush();
    } catch (...) {
        failure_ = std::current_exception();
    }
}

BlockPool::BlockPool(unsigned workers) : limit_(2 * std::size_t{workers}) {
    try {
        for (unsigned i = 0; i < workers; ++i) workers_.emplace_back(&BlockPool::Work, this);
    } catch (const std::system_error&) {
        // No room for another thread's stack, under a memory limit: fewer work.
    }
}

BlockPool::~BlockPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void BlockPool::Submit(std::unique_ptr<BlockJob> job) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push(job.get());
        jobs_.push_back(std::move(job));
    }
    work_.notify_one();
}

std::unique_ptr<BlockJob> BlockPool::TakeOldest() {
    BlockJob* oldest = jobs_.front().get();
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [oldest] { return oldest->done_; });
    }
    std::unique_ptr<BlockJob> job = std::move(jobs_.front());
    jobs_.pop_front();
    if (job->failure_) std::rethrow_exception(job->failure_);
    return job;
}

void BlockPool::Work() {
    for (;;) {
        BlockJob* job;
        {
            std::unique_lock lock(mutex_);
            work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            // Stopping before all was taken: a write failed, and nothing more will be.
            if (stopping_) return;
            job = waiting_.front();
            waiting_.pop();
        }
        job->Run();
        {
            const std::lock_guard lock(mutex_);
            job->done_ = true;
        }
        done_.notify_all();
    }
}

}  // namespace convert
