#pragma once
// A decorative frame drawn on its parent's surface; by default a lowered box:
// one line in shadow along the top and left, lit along the bottom and right.
// Every edge stands out of the window (3:1): the shadow is darkened as far as
// that takes, and a lit edge the window swallows gets a shadow line inside.
#include <QWidget>

class TBevel : public QWidget {
    Q_OBJECT

public:
    explicit TBevel(QWidget* parent);

    // The palette the frame is drawn with.
    QPalette FramePalette() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
