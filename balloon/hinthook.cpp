#include "hinthook.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>

#include "platform/application.h"

QObject* HookHandle = nullptr;
QWidget* HintWindowHandle = nullptr;
bool MouseMoveSeen = false;

namespace {

// Qt hands one physical mouse event to the application's filters several
// times (its window, the widget, each parent it propagates to); these
// deliveries share their time stamp and screen position.
struct TMoveKey {
    quint64 timestamp = 0;
    QPointF global;
    bool operator==(const TMoveKey&) const = default;
};

void CancelHint() {
    if (Application) Application->CancelHint();
}

QRect OnScreen(const QWidget& widget, const QRect& r) { return {widget.mapToGlobal(r.topLeft()), r.size()}; }

// A text cursor's blink repaints the cursor alone, in the focused control and
// in every widget Qt draws beneath it there: nothing under the balloon has
// changed, so the balloon stays.
bool IsCaretBlink(const QRect& update) {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    const QRect caret = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return !caret.isEmpty() && OnScreen(*focus, caret).contains(update);
}

bool OverlapsBalloon(const QRect& update) {
    return update.intersects(OnScreen(*HintWindowHandle, HintWindowHandle->rect()));
}

class THintHook final : public QObject {
public:
    explicit THintHook(QWidget* balloonWindow) {
        connect(balloonWindow, &QObject::destroyed, this, [this] {
            if (HookHandle == this) RemoveHintHook();
        });
    }

    bool Running() const { return running_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        ++running_;
        HintHookProc(watched, event);
        // Removed while it ran: only now may it go.
        if (--running_ == 0 && HookHandle != this) delete this;
        return false;
    }

private:
    void HintHookProc(QObject* watched, QEvent* event) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::NonClientAreaMouseButtonPress: CancelHint(); break;
            case QEvent::MouseMove: MouseMoved(static_cast<const QMouseEvent&>(*event)); break;
            case QEvent::Paint: Painted(watched, static_cast<const QPaintEvent&>(*event)); break;
            default: break;
        }
    }

    void MouseMoved(const QMouseEvent& move) {
        // Qt's own moves on showing and hiding windows are not the user's.
        if (!move.spontaneous()) return;
        const TMoveKey key{move.timestamp(), move.globalPosition()};
        if (MouseMoveSeen && key == lastMove_) return;
        lastMove_ = key;
        if (MouseMoveSeen) CancelHint();
        else MouseMoveSeen = true;
    }

    void Painted(QObject* watched, const QPaintEvent& paint) {
        if (!HintWindowHandle || !watched->isWidgetType()) return;
        const auto* painted = static_cast<const QWidget*>(watched);
        if (painted == HintWindowHandle || HintWindowHandle->isAncestorOf(painted)) return;
        const QRect update = OnScreen(*painted, paint.rect());
        if (OverlapsBalloon(update) && !IsCaretBlink(update)) CancelHint();
    }

    int running_ = 0;
    TMoveKey lastMove_;
};

}  // namespace

void InstallHintHook(QWidget* balloonWindow) {
    RemoveHintHook();
    MouseMoveSeen = false;
    HintWindowHandle = balloonWindow;
    HookHandle = new THintHook(balloonWindow);
    QCoreApplication::instance()->installEventFilter(HookHandle);
}

void RemoveHintHook() {
    HintWindowHandle = nullptr;
    auto* hook = static_cast<THintHook*>(HookHandle);
    if (!hook) return;
    HookHandle = nullptr;
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(hook);
    if (!hook->Running()) delete hook;
}
