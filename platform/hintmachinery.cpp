#include "hintmachinery.h"

#include "application.h"
#include "hintwindow.h"

THintWindowClass HintWindowClass = &THintWindow::staticMetaObject;

THintMachinery::THintMachinery(QObject* parent) : QObject(parent) {}

THintMachinery::~THintMachinery() { SetShowHint(false); }

void THintMachinery::SetShowHint(bool show) {
    delete window_;
    window_ = nullptr;
    if (!show) return;
    QObject* made = HintWindowClass->newInstance(Q_ARG(QObject*, parent()));
    window_ = qobject_cast<THintWindow*>(made);
    if (window_) window_->SetColor(hintColor_);
}

void THintMachinery::CancelHint() {
    if (window_) window_->hide();
    hintControl_ = nullptr;
}

bool THintMachinery::eventFilter(QObject* watched, QEvent* event) {
    return QObject::eventFilter(watched, event);
}
