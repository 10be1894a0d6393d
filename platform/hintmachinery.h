#pragma once
// Decides when a hint is due (the mouse rests over a control whose ShowHint is
// on) and hides it when the mouse leaves the control, on keys and on clicks.
// It owns the application's one hint window, made from HintWindowClass, and
// takes every tooltip event, so Qt's own tooltip never appears.
#include <QObject>
#include <QPointer>

#include "application.h"
#include "color.h"

class QWidget;
class THintWindow;

class THintMachinery : public QObject {
    Q_OBJECT

public:
    // Hints start switched on.
    explicit THintMachinery(QObject* owner);
    ~THintMachinery() override;

    bool ShowHint() const { return showHint_; }
    // Off frees the hint window; on makes one of HintWindowClass at once.
    void SetShowHint(bool show);
    TColor HintColor() const { return hintColor_; }
    void SetHintColor(TColor color);
    // Hides the hint and forgets its control.
    void CancelHint();
    THintWindow* HintWindow() const { return window_; }
    // As TApplication::ShowControlHint.
    void ShowControlHint(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowHintFor(QWidget* control, const QPoint& cursor);
    void FreeWindow();

    QObject* owner_;
    THintWindow* window_ = nullptr;
    QPointer<QWidget> hintControl_;
    bool showHint_ = false;
    TColor hintColor_ = kDefaultHintColor;
};
