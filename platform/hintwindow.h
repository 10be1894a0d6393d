#pragma once
// The standard hint window: a frameless rectangular top-level window, shown
// without taking the focus, that draws its caption on HintColor inside a
// one-pixel border and sizes itself to the text when the caption changes.
#include <QWidget>

#include "color.h"

class THintWindow : public QWidget {
    Q_OBJECT

public:
    Q_INVOKABLE explicit THintWindow(QObject* owner);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Shows the hint for text in rect (screen coordinates).
    virtual void ActivateHint(const QRect& rect, const QString& text);

protected:
    // The caption-changed notification: the base sizes the window to the text.
    virtual void CaptionChanged();
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    TColor color_ = 0;
};
