#pragma once
// The part of an edit box's text that lies between its left and right edges.
#include <QLineEdit>

inline QString VisibleText(QLineEdit* box) {
    const QRect inside = box->contentsRect();
    const int first = box->cursorPositionAt(QPoint(inside.left() + 1, inside.center().y()));
    const int last = box->cursorPositionAt(QPoint(inside.right() - 1, inside.center().y()));
    return box->text().mid(first, last - first);
}
