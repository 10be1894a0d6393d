/*
 * A single-shot timer drives the exit: on expiry busy_ decides between another full wait and
 * leave_.
 */
#include "idleexit.h"

// Does not start the timer: the wait begins with the first Restart.
TIdleExit::TIdleExit(std::chrono::milliseconds idle, std::function<bool()> busy, std::function<void()> leave,
                     QObject* parent)
    : QObject(parent), busy_(std::move(busy)), leave_(std::move(leave)) {
    timer_.setSingleShot(true);
    timer_.setInterval(idle);
    connect(&timer_, &QTimer::timeout, this, &TIdleExit::TimedOut);
}

// Starting a running QTimer begins its interval afresh.
void TIdleExit::Restart() { timer_.start(); }

void TIdleExit::TimedOut() {
    if (busy_())
        Restart();
    else
        leave_();
}
