#pragma once
// A static text drawn on its parent's surface: aligned horizontally at the
// top of its bounds, optionally wrapped at word boundaries, sized to its text
// only when AutoSize is on, and see-through when Transparent. FocusControl
// is the control it labels, which assistive technology names after it; a
// one-line label of an edit box writes its caption on the box's baseline, so
// that the two read as one line at any resolution.
#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE SetCaption)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(QWidget* FocusControl READ buddy WRITE setBuddy)

public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)

    explicit TLabel(QWidget* parent);

    void SetCaption(const QString& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool transparent) { setAutoFillBackground(!transparent); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
};
