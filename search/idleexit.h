#pragma once
// Ends the service once no call has come for the idle time and none of its
// work is still under way: until then a call restarts the wait.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

class TIdleExit : public QObject {
public:
    // busy tells whether work is under way; leave gives the service's name
    // back and ends it.
    TIdleExit(std::chrono::milliseconds idle, std::function<bool()> busy, std::function<void()> leave,
              QObject* parent = nullptr);

    // A call came: the wait starts again.
    void Restart();

private:
    void TimedOut();

    QTimer timer_;
    std::function<bool()> busy_;
    std::function<void()> leave_;
};
