#pragma once
// The standard hint window: a frameless rectangular top-level window, shown
// without taking the focus, that draws its caption in its canvas font on its
// colour inside a one-pixel border, and sizes itself to the text (plus 6 in
// width and 4 in height) when the caption changes. A carriage return in the
// caption is a line break. Every hint window is named kHintWindowName.
#include <QWidget>
#include <optional>

#include "color.h"
#include "font.h"

inline constexpr const char* kHintWindowName = "HintWindow";

class THintWindow : public QWidget {
    Q_OBJECT

public:
    Q_INVOKABLE explicit THintWindow(QObject* owner);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // The canvas font; it starts as the hint font.
    TFont& CanvasFont() { return canvasFont_; }

    // The window's rectangle for text in the canvas font, at the origin.
    QRect CalcHintRect(const QString& text) const;

    // Shows the hint for text in rect (screen coordinates).
    virtual void ActivateHint(const QRect& rect, const QString& text);

    // The point a hint shown now belongs to, in screen coordinates: the
    // cursor's, unless the hint was asked for from the keyboard.
    std::optional<QPoint> Anchor() const { return anchor_; }
    void SetAnchor(std::optional<QPoint> anchor) { anchor_ = anchor; }

protected:
    // The caption-changed notification: the base sizes the window to the text.
    virtual void CaptionChanged();
    void paintEvent(QPaintEvent* event) override;

private:
    // The last text measured: the hint machinery measures a hint for the
    // window, and the window measures it again as it becomes the caption.
    struct TMeasured {
        QFont font;
        QString text;
        QRect rect;
    };

    QString caption_;
    TColor color_ = 0;
    TFont canvasFont_;
    std::optional<QPoint> anchor_;
    mutable std::optional<TMeasured> measured_;
};

// The caption as Qt lays it out: each carriage return becomes a line break.
QString HintDisplayText(const QString& caption);
