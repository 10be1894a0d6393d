#pragma once
// Moves the mouse onto the middle of control and rests it there, as a user
// does before a hint is due: two moves, since Qt takes a hint as due only
// once the mouse has moved within the control.
#include <QTest>
#include <QWidget>

inline void RestMouseOver(QWidget* control) {
    QTest::mouseMove(control, control->rect().center() + QPoint(1, 0));
    QTest::mouseMove(control, control->rect().center());
}
