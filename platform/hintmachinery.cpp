/*
 * Watches the events of the whole application to show and hide one hint window. A tooltip event or
 * ShowControlHint leads through HintedControlAt, which picks the nearest enclosing control with a
 * hint, to ShowHintFor, which sizes, places and fills the window; CancelHint hides it.
 * hintControl_ remembers whose hint is up, and both the repeat check and the dismissal depend on
 * it.
 */
#include "hintmachinery.h"

#include <QApplication>
#include <QHelpEvent>

#include "application.h"
#include "controlhint.h"
#include "hintwindow.h"

THintWindowClass HintWindowClass = &THintWindow::staticMetaObject;

namespace {

// The standard hint sits below the cursor's picture.
constexpr int kCursorHeight = 20;

QWidget* HintedControlAt(QWidget* widget) {
    // Climbs as far as the widget's window, which is still tried, but not to that window's parent:
    // a dialog does not show the hint of the form behind it.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (ControlShowHint(widget) && !ControlHint(widget).isEmpty()) return widget;
    }
    return nullptr;
}

bool DismissesHint(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

}  // namespace

THintMachinery::THintMachinery(QObject* owner) : QObject(owner), owner_(owner) {
    qApp->installEventFilter(this);
    // showHint_ starts false, so this call is not taken for a repeat and goes on to make the
    // window.
    SetShowHint(true);
}

THintMachinery::~THintMachinery() {
    qApp->removeEventFilter(this);
    FreeWindow();
}

void THintMachinery::FreeWindow() {
    hintControl_ = nullptr;
    delete window_;
    window_ = nullptr;
}

void THintMachinery::SetShowHint(bool show) {
    if (show == showHint_) return;
    showHint_ = show;
    FreeWindow();
    if (!show) return;
    QObject* made = HintWindowClass->newInstance(Q_ARG(QObject*, owner_));
    window_ = qobject_cast<THintWindow*>(made);
    // An object of another class is deleted and window_ stays null, which the callers of
    // ShowHintFor check before calling it.
    if (!window_) delete made;
    if (window_) window_->SetColor(hintColor_);
}

void THintMachinery::SetHintColor(TColor color) {
    hintColor_ = color;
    if (window_) window_->SetColor(color);
}

void THintMachinery::CancelHint() {
    if (window_) window_->hide();
    hintControl_ = nullptr;
}

void THintMachinery::ShowHintFor(QWidget* control, const QPoint& cursor) {
    if (control == hintControl_ && window_->isVisible()) return;
    hintControl_ = control;
    const QString text = ControlHint(control);
    const QRect rect = window_->CalcHintRect(text).translated(cursor + QPoint(0, kCursorHeight));
    window_->ActivateHint(rect, text);
}

void THintMachinery::ShowControlHint(QWidget* control) {
    control = HintedControlAt(control);
    if (!control || !window_) return;
    const QPoint beside = control->mapToGlobal(QPoint(control->width() / 2, control->height()));
    window_->SetAnchor(beside);
    ShowHintFor(control, beside);
    window_->SetAnchor(std::nullopt);
}

bool THintMachinery::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        QWidget* control = watched->isWidgetType() ? HintedControlAt(static_cast<QWidget*>(watched)) : nullptr;
        if (control && window_) ShowHintFor(control, static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
    // The event is not consumed: a key or click that hides the hint still goes on to its target.
    if (hintControl_ && (DismissesHint(event->type()) || (event->type() == QEvent::Leave && watched == hintControl_)))
        CancelHint();
    return QObject::eventFilter(watched, event);
}
