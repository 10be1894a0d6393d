#include "firstframe.h"

#include <QEvent>
#include <QWidget>

namespace {

class TFirstFrameWatch : public QObject {
public:
    TFirstFrameWatch(QWidget* window, std::function<void()> work) : QObject(window), work_(std::move(work)) {
        window->installEventFilter(this);
    }

protected:
    // The window's own paint comes first in a frame; the queued call runs
    // once the whole frame, its flush included, is over.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QMetaObject::invokeMethod(parent(), std::move(work_), Qt::QueuedConnection);
            deleteLater();
            parent()->removeEventFilter(this);
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void CallAfterFirstFrame(QWidget* window, std::function<void()> work) { new TFirstFrameWatch(window, std::move(work)); }
