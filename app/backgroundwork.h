#pragma once
// Work done on a thread of its own while the interface goes on. What the
// work hands back with Post runs on the interface thread, unless this has
// gone by then. Going, this asks the work to stop (Stopping) and waits for
// its thread.
#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

class TBackgroundWork : public QObject {
public:
    explicit TBackgroundWork(std::function<void(TBackgroundWork& work)> work);
    ~TBackgroundWork() override;
    TBackgroundWork(const TBackgroundWork&) = delete;
    TBackgroundWork& operator=(const TBackgroundWork&) = delete;

    bool Stopping() const { return stopping_.load(std::memory_order_relaxed); }
    // From the work's thread.
    void Post(std::function<void()> done);

private:
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
