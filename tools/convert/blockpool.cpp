#include "blockpool.h"

#include <system_error>

#include "lineconversion.h"

namespace convert {

struct BlockPool::Event {
    enum Kind : std::uint8_t { evUnconverted, evCut } kind;
    std::uint64_t line;
    std::string text;
    Reason why;
    std::uint64_t characters;
};

struct BlockPool::Job {
    std::string input;
    std::uint64_t firstLine;
    std::string output;
    std::vector<Event> events;
    std::uint64_t converted = 0;
    std::exception_ptr failure;
    bool done = false;
};

// Keeps what a worker's conversion tells, for the writer to tell in order.
class BlockPool::Recorder : public Observer {
public:
    Recorder(std::vector<Event>& events, std::uint64_t& converted) : events_(events), converted_(converted) {}
    void Rewritten(const Rewrite&) override {}
    void Unconverted(std::uint64_t line, std::string_view text, Reason why) override {
        events_.push_back({Event::evUnconverted, line, std::string(text), why, 0});
    }
    void Converted(std::uint64_t count) override { converted_ += count; }
    void Cut(std::uint64_t line, std::uint64_t characters) override {
        events_.push_back({Event::evCut, line, {}, Reason::rsTooLong, characters});
    }

private:
    std::vector<Event>& events_;
    std::uint64_t& converted_;
};

BlockPool::BlockPool(const ModeSettings& settings, unsigned workers)
    : settings_(settings), limit_(2 * std::size_t{workers}) {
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

void BlockPool::Submit(std::string_view block, std::uint64_t firstLine, Output& out, Observer& observer) {
    if (jobs_.size() >= limit_) WriteOldest(out, observer);
    auto job = std::make_unique<Job>();
    job->input = block;
    job->firstLine = firstLine;
    {
        const std::lock_guard lock(mutex_);
        waiting_.push(job.get());
        jobs_.push_back(std::move(job));
    }
    work_.notify_one();
}

void BlockPool::Drain(Output& out, Observer& observer) {
    while (!jobs_.empty()) WriteOldest(out, observer);
}

void BlockPool::WriteOldest(Output& out, Observer& observer) {
    Job* oldest = jobs_.front().get();
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [oldest] { return oldest->done; });
    }
    const std::unique_ptr<Job> job = std::move(jobs_.front());
    jobs_.pop_front();
    if (job->failure) std::rethrow_exception(job->failure);
    out.Write(job->output);
    observer.Converted(job->converted);
    for (const Event& event : job->events) {
        if (event.kind == Event::evUnconverted)
            observer.Unconverted(event.line, event.text, event.why);
        else
            observer.Cut(event.line, event.characters);
    }
}

void BlockPool::Work() {
    for (;;) {
        Job* job;
        {
            std::unique_lock lock(mutex_);
            work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            // Stopping before all was written: a write failed, and nothing more will be.
            if (stopping_) return;
            job = waiting_.front();
            waiting_.pop();
        }
        try {
            // Room for the block written anew, which is rarely twice as long.
            job->output.reserve(2 * job->input.size());
            Output out(job->output);
            Recorder recorder(job->events, job->converted);
            ConvertBlock(job->input, job->firstLine, settings_, out, recorder);
            out.Flush();
        } catch (...) {
            job->failure = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            job->done = true;
        }
        done_.notify_all();
    }
}

}  // namespace convert
