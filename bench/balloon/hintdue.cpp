/*
 * Runs the event loop by hand until a window is exposed, the cursor's moves have settled or a
 * tool-tip window has been painted, and sends the tool-tip event directly to a control.
 */
#include "hintdue.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QWidget>
#include <QWindow>

void ShowExposed(QWidget* window) {
    window->show();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

void ParkCursorOn(QWidget* window) {
    QCursor::setPos(window->mapToGlobal(QPoint(1, 1)));
    // An X server sends the crossings and moves of the warp in their own time.
    QElapsedTimer settling;
    // No event marks the last of them, so events are processed for a fixed 200 ms.
    settling.start();
    while (settling.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void SendHintDue(QWidget* control) {
    const QPoint middle = control->rect().center();
    QHelpEvent due(QEvent::ToolTip, middle, control->mapToGlobal(middle));
    QCoreApplication::sendEvent(control, &due);
}

THintPaintSeen::THintPaintSeen() { qApp->installEventFilter(this); }
THintPaintSeen::~THintPaintSeen() { qApp->removeEventFilter(this); }

void THintPaintSeen::Wait() {
    while (!seen_) QCoreApplication::processEvents();
}

bool THintPaintSeen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->windowType() == Qt::ToolTip)
        seen_ = true;
    // Returning false lets the widget paint; seen_ is already set by then, but Wait tests it only
    // between processEvents calls.
    return false;
}
