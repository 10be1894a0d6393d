#include "firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

TFirstPaintCallback firstPaintCallback = nullptr;

class TFirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !fired_) {
            fired_ = true;
            // A window paints in one pass from the event loop; the queued call
            // runs once that pass, and its flush, are over.
            QTimer::singleShot(0, [this] {
                firstPaintCallback();
                deleteLater();
            });
        }
        return false;
    }

private:
    bool fired_ = false;
};

void InstallFirstPaintWatch() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new TFirstPaintWatch(app));
}

void ReportPaintedAndQuit() {
    std::puts("painted");
    std::fflush(stdout);
    QCoreApplication::quit();
}

}  // namespace

void CallOnFirstPaint(TFirstPaintCallback callback) {
    firstPaintCallback = callback;
    qAddPreRoutine(&InstallFirstPaintWatch);
}

void QuitOnFirstPaint() { CallOnFirstPaint(&ReportPaintedAndQuit); }
