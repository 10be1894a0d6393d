#include "blockpool.h"

#include <sched.h>

#include <algorithm>
#include <system_error>

namespace convert {
namespace {

// Past this, the one thread that reads and writes the blocks is the bound.
constexpr unsigned kMostWorkers = 8;

// The processors this process may run on, which a cpuset or taskset may
// make fewer than the machine's.
unsigned Processors() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}

}  // namespace

unsigned BlockWorkers() { return std::clamp(Processors(), 1u, kMostWorkers); }

void BlockJob::Deliver(Output& out, Observer& observer) const {
    out.Write(output_);
    observer.TakeBlockRecord(*record_);
}

void BlockJob::Run(std::optional<Output>& out, std::string& written) {
    try {
        if (!out) out.emplace(written);
        // Room for the block written anew, which is rarely twice as long.
        written.reserve(2 * input_.size());
        Convert(*out, *record_);
        out->Flush();
        output_.swap(written);
    } catch (...) {
        failure_ = std::current_exception();
        // What the failed conversion left in it is no other block's.
        out.reset();
    }
    written.clear();
}

BlockPool::BlockPool(unsigned workers, Observer& observer) : limit_(2 * std::size_t{workers}), observer_(observer) {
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

std::string BlockPool::Spare() {
    if (spares_.empty()) return {};
    std::string spare = std::move(spares_.back());
    spares_.pop_back();
    return spare;
}

std::string BlockPool::Copy(std::string_view bytes) {
    std::string copy = Spare();
    copy.assign(bytes);
    return copy;
}

void BlockPool::Recycle(std::unique_ptr<BlockJob> job) {
    // Made anew, a record's memory went back and forth between threads.
    if (records_.size() < limit_) {
        job->record_->Clear();
        records_.push_back(std::move(job->record_));
    }
    for (std::string* buffer : {&job->input_, &job->output_}) {
        if (spares_.size() >= 2 * limit_ + workers_.size()) return;
        buffer->clear();
        spares_.push_back(std::move(*buffer));
    }
}

void BlockPool::Submit(std::unique_ptr<BlockJob> job) {
    job->output_ = Spare();
    if (records_.empty()) {
        job->record_ = observer_.NewBlockRecord();
    } else {
        job->record_ = std::move(records_.back());
        records_.pop_back();
    }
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
    std::string written;
    std::optional<Output> out;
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
        job->Run(out, written);
        {
            const std::lock_guard lock(mutex_);
            job->done_ = true;
        }
        done_.notify_all();
    }
}

}  // namespace convert
