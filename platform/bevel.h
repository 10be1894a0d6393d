#pragma once
// A decorative frame drawn on its parent's surface; by default a lowered box:
// one line in shadow along the top and left, lit along the bottom and right.
#include <QWidget>

class TBevel : public QWidget {
    Q_OBJECT

public:
    explicit TBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
