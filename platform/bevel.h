#pragma once
// A decorative frame drawn on its parent's surface; by default a lowered
// box: a shadowed rectangle with a lit one offset by a pixel, so it reads as
// a groove.
#include <QWidget>

class TBevel : public QWidget {
    Q_OBJECT

public:
    explicit TBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
