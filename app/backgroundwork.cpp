/*
 * Runs the given work on its own thread and queues its results for the thread this object lives
 * in.
 */
#include "backgroundwork.h"

TBackgroundWork::TBackgroundWork(std::function<void(TBackgroundWork& work)> work)
    : thread_([this, work = std::move(work)] { work(*this); }) {}

TBackgroundWork::~TBackgroundWork() {
    stopping_.store(true, std::memory_order_relaxed);
    thread_.join();
}

void TBackgroundWork::Post(std::function<void()> done) {
    QMetaObject::invokeMethod(this, std::move(done), Qt::QueuedConnection);
}
