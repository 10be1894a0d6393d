#pragma once
// Decides when a hint is due (the mouse rests over a control whose hint is on)
// and hides it when the mouse leaves the control, on keys and on clicks. It
// owns the application's one hint window; Qt's own tooltip never appears.
#include <QObject>
#include <QPointer>

#include "color.h"

class QWidget;
class THintWindow;

class THintMachinery : public QObject {
    Q_OBJECT

public:
    explicit THintMachinery(QObject* parent);
    ~THintMachinery() override;

    bool ShowHint() const { return window_ != nullptr; }
    void SetShowHint(bool show);
    TColor HintColor() const { return hintColor_; }
    void SetHintColor(TColor color) { hintColor_ = color; }
    void CancelHint();
    THintWindow* HintWindow() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    THintWindow* window_ = nullptr;
    QPointer<QWidget> hintControl_;
    TColor hintColor_ = 0x0080FFFF;
};
